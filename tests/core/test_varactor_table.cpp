// The varactor's table and its curve: the grammar with each refusal as one
// row of a table of cases, Rs from Q by hand, and the monotone cubic exact at
// the points and never overshooting them on shapes that make a plain cubic
// spline swing, checked against SciPy's PchipInterpolator run live (Debian's
// python3-scipy; skipped where it is not installed).

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/junction_fit.h"
#include "core/pchip.h"
#include "core/varactor_curve.h"
#include "core/varactor_table.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

VaractorTable parsed(std::string_view text) {
  TableParse r = parseVaractorTable(text);
  if (const auto* problem = std::get_if<TableProblem>(&r))
    ADD_FAILURE() << "line " << problem->line << " rule " << static_cast<int>(problem->rule)
                  << " value " << problem->value;
  return std::get_if<VaractorTable>(&r) ? std::get<VaractorTable>(r) : VaractorTable{};
}

struct BadTable {
  const char* text;
  TableProblem problem;
};

// A case by what it expects (line, rule, value in letters and digits), so
// that the test list names it readably.
void PrintTo(const BadTable& b, std::ostream* os) {
  *os << "line" << b.problem.line << "_rule" << static_cast<int>(b.problem.rule) << "_";
  for (const char c : b.problem.value)
    *os << (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
}

class RefusedTable : public testing::TestWithParam<BadTable> {};

TEST_P(RefusedTable, NamesItsLineRuleAndValue) {
  const TableParse r = parseVaractorTable(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<TableProblem>(r)) << GetParam().text;
  EXPECT_EQ(std::get<TableProblem>(r), GetParam().problem) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    EachRule, RefusedTable,
    testing::Values(
        BadTable{"", {1, TableRule::NoHeader, ""}},
        BadTable{"# only a comment\n\n", {3, TableRule::NoHeader, ""}},
        BadTable{"# C only\nC_pF\n10\n8\n6\n", {2, TableRule::MissingColumn, "V"}},
        BadTable{"V\n1\n2\n3\n", {1, TableRule::MissingColumn, "C_pF"}},
        BadTable{"V,C_pF,Cj\n", {1, TableRule::UnknownColumn, "Cj"}},
        BadTable{"V,c_pf\n", {1, TableRule::UnknownColumn, "c_pf"}},
        BadTable{"V,C_pF,V\n", {1, TableRule::RepeatedColumn, "V"}},
        BadTable{"V,C_pF,Q\n1,10,50\n2,8,\n3,6,\n", {1, TableRule::QWithoutFrequency, "Q"}},
        BadTable{"V,C_pF,f_MHz\n", {1, TableRule::QWithoutFrequency, "f_MHz"}},
        BadTable{"V,C_pF,Q,f_MHz,Rs_ohm\n", {1, TableRule::QAndRs, "Rs_ohm"}},
        BadTable{"V,C_pF\n1,10,3\n", {2, TableRule::TooManyFields, "1,10,3"}},
        BadTable{"V,C_pF\n1,10\n2\n3,6\n", {3, TableRule::MissingValue, "C_pF"}},
        BadTable{"V,C_pF\n1,10\n2,8pF\n3,6\n", {3, TableRule::NotANumber, "8pF"}},
        BadTable{"V,C_pF\n1,10\n2,inf\n3,6\n", {3, TableRule::NotANumber, "inf"}},
        BadTable{"V,C_pF\n1,10\n2,+-8\n3,6\n", {3, TableRule::NotANumber, "+-8"}},
        BadTable{"V,C_pF\n1,10\n2,1e400\n3,6\n", {3, TableRule::NotANumber, "1e400"}},
        BadTable{"V,C_pF\n1,10\n2,8e\n3,6\n", {3, TableRule::NotANumber, "8e"}},
        BadTable{"V,C_pF\n-0.5,10\n2,8\n3,6\n", {2, TableRule::NegativeVoltage, "-0.5"}},
        BadTable{"V,C_pF\n1,10\n# a comment\n1,8\n3,6\n",
                 {4, TableRule::VoltageNotIncreasing, "1"}},
        BadTable{"V,C_pF\n1,10\n2,0\n3,6\n", {3, TableRule::CapacitanceNotPositive, "0"}},
        BadTable{"V,C_pF\n1,10\n2,8\n3,8.5\n4,6\n",
                 {4, TableRule::CapacitanceNotDecreasing, "8.5"}},
        BadTable{"V,C_pF,Rs_ohm\n1,10,0.5\n2,8,0\n3,6,0.4\n",
                 {3, TableRule::NotPositive, "Rs_ohm"}},
        BadTable{"V,C_pF,tc_ppm_per_C\n1,10,6000\n2,8\n3,6\n",
                 {2, TableRule::TcOutOfRange, "6000"}},
        BadTable{"V,C_pF,tc_ppm_per_C\n1,10\n2,8,300\n3,6,300\n",
                 {2, TableRule::MissingValue, "tc_ppm_per_C"}},
        BadTable{"V,C_pF,tc_ppm_per_C\n1,10,300\n2,8,300\n3,6\n",
                 {4, TableRule::PartlyGiven, "tc_ppm_per_C"}},
        BadTable{"V,C_pF\n1,10\n2,8\n\n", {3, TableRule::TooFewRows, "2"}}));

TEST(VaractorTable, ColumnsInAnyOrderWithCommentsBlanksAndCrLf) {
  const VaractorTable t = parsed(
      "# an illustrative table\r\n"
      "\r\n"
      " C_pF , tc_ppm_per_C, V  # the header\r\n"
      "20,400,0.5\r\n"
      "# between the rows\r\n"
      "10,300,2\r\n"
      "5,+200,6.");
  ASSERT_EQ(t.points.size(), 3u);
  EXPECT_TRUE(t.hasTc);
  EXPECT_FALSE(t.hasRs);
  EXPECT_EQ(t.points[1].V, 2);
  EXPECT_EQ(t.points[1].C, 10);
  EXPECT_EQ(t.points[2].tc, 200);
  EXPECT_EQ(t.points[2].V, 6);
}

TEST(VaractorTable, AnOptionalColumnOnTheFirstRowHoldsForAllAndQGivesRsByHand) {
  const VaractorTable u =
      parsed("V,C_pF,Q,f_MHz,tc_ppm_per_C\n1,18.7,200,470,350\n2,15\n25,2.24\n");
  ASSERT_EQ(u.points.size(), 3u);
  ASSERT_TRUE(u.hasRs && u.hasTc);
  // Rs = 1 / (2 pi f C Q): 1 / (2 pi 470e6 Hz 2.24e-12 F 200) = 0.755865 ohm.
  EXPECT_NEAR(*u.points[2].Rs, 0.7558650, 1e-7);
  EXPECT_NEAR(*u.points[0].Rs, 1 / (2 * std::numbers::pi * 470e6 * 18.7e-12 * 200), 1e-15);
  EXPECT_EQ(u.points[2].tc, 350);
  EXPECT_EQ(u.points[1].Q, 200);
}

// Shapes whose natural cubic spline swings past the points: a step, a
// plateau between falls, a sharp knee, uneven spacing.
struct Shape {
  const char* name;
  std::vector<double> x, y;
};

const Shape kShapes[] = {
    {"a step", {0, 1, 2, 3, 4, 5}, {10, 10, 10, 2, 2, 2}},
    {"a plateau between falls", {0, 0.5, 1, 4, 4.5, 5}, {30, 20, 15, 15, 8, 7.9}},
    {"a sharp knee", {0, 1, 1.1, 1.2, 10, 20}, {40, 39, 20, 5, 4, 3.9}},
    {"uneven spacing", {0, 0.01, 0.02, 3, 3.5, 28}, {18.7, 18.5, 18.4, 9, 8, 2.1}},
    {"three points", {1, 2, 25}, {18.7, 15, 2.24}},
    {"two points", {1, 3}, {5, 2}},
};

TEST(Pchip, ExactAtThePointsAndMonotoneBetweenThemWhereASplineSwings) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const Pchip p(s.x, s.y);
    for (std::size_t k = 0; k < s.x.size(); ++k) EXPECT_EQ(p(s.x[k]), s.y[k]);
    for (std::size_t k = 0; k + 1 < s.x.size(); ++k) {
      // A few units of rounding on a plateau.
      const double slack = 4e-16 * std::fabs(s.y[k]);
      const double lo = std::min(s.y[k], s.y[k + 1]) - slack;
      const double hi = std::max(s.y[k], s.y[k + 1]) + slack;
      double last = s.y[k];
      for (int i = 1; i < 200; ++i) {
        const double x = s.x[k] + (s.x[k + 1] - s.x[k]) * i / 200;
        const double y = p(x);
        EXPECT_GE(y, lo) << x;
        EXPECT_LE(y, hi) << x;
        // Falling data fall (or stay) between the points.
        if (s.y[k + 1] <= s.y[k]) {
          EXPECT_LE(y, last + slack) << x;
        }
        last = y;
      }
    }
    // No extrapolation: the end values outside.
    EXPECT_EQ(p(s.x.front() - 1), s.y.front());
    EXPECT_EQ(p(s.x.back() + 1), s.y.back());
  }
}

TEST(Pchip, TheDerivativeIsThatOfTheValues) {
  const Shape& s = kShapes[3];
  const Pchip p(s.x, s.y);
  for (const double x : {0.005, 0.5, 2.9, 3.2, 10.0, 27.0}) {
    const double h = 1e-6 * std::max(1.0, x);
    EXPECT_NEAR(p.derivative(x), (p(x + h) - p(x - h)) / (2 * h),
                1e-5 * std::max(1.0, std::fabs(p.derivative(x))))
        << x;
  }
  EXPECT_EQ(p.derivative(s.x[1]), p.slopes()[1]);
}

bool haveScipy() {
  return std::system("/usr/bin/python3 -c 'import scipy.interpolate' >/dev/null 2>&1") == 0;
}

// Where each shape is compared: inside every interval and at the points.
std::vector<double> comparedAt(const Shape& s) {
  std::vector<double> at;
  for (std::size_t k = 0; k + 1 < s.x.size(); ++k)
    for (const double share : {0.0, 0.1, 0.37, 0.5, 0.93})
      at.push_back(s.x[k] + (s.x[k + 1] - s.x[k]) * share);
  at.push_back(s.x.back());
  return at;
}

// SciPy's values and derivatives of each shape's interpolant at its
// comparison points, all shapes in one run of the interpreter, read back in
// order: for each shape its values, then its derivatives.
std::vector<double> scipyValues() {
  const test::TempDir dir;
  const std::string script = (dir.path() / "pchip.py").string();
  const std::string out = (dir.path() / "pchip.txt").string();
  std::ofstream py(script);
  py.precision(17);
  auto list = [&](const std::vector<double>& v) {
    py << "[";
    for (const double x : v) py << x << ",";
    py << "]";
  };
  py << "from scipy.interpolate import PchipInterpolator\n";
  py << "shapes = [\n";
  for (const Shape& s : kShapes) {
    py << "  (";
    list(s.x);
    py << ", ";
    list(s.y);
    py << ", ";
    list(comparedAt(s));
    py << "),\n";
  }
  py << "]\n";
  py << "with open('" << out << "', 'w') as f:\n";
  py << "    for x, y, at in shapes:\n";
  py << "        p = PchipInterpolator(x, y)\n";
  py << "        for q in (p, p.derivative()):\n";
  py << "            for v in at:\n";
  py << "                f.write(repr(float(q(v))) + '\\n')\n";
  py.close();
  EXPECT_EQ(std::system(("/usr/bin/python3 " + script).c_str()), 0);
  std::ifstream in(out);
  std::vector<double> values;
  for (double v; in >> v;) values.push_back(v);
  return values;
}

TEST(Pchip, MatchesScipysPchipInterpolator) {
  if (!haveScipy()) GTEST_SKIP() << "python3-scipy is not installed";
  const std::vector<double> reference = scipyValues();
  std::size_t next = 0;
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const Pchip p(s.x, s.y);
    const std::vector<double> at = comparedAt(s);
    for (const bool derivative : {false, true})
      for (const double x : at) {
        ASSERT_LT(next, reference.size());
        const double mine = derivative ? p.derivative(x) : p(x), theirs = reference[next++];
        EXPECT_NEAR(mine, theirs, 1e-12 * std::max(1.0, std::fabs(theirs)))
            << (derivative ? "dy/dx" : "y") << " at " << x;
      }
  }
  EXPECT_EQ(next, reference.size());
}

TEST(VaractorCurve, CapacitanceAndRsExactAtTheTableTcByItsOwnCubicNoVoltageOutside) {
  const VaractorTable t = parsed(
      "V,C_pF,Rs_ohm,tc_ppm_per_C\n"
      "0.5,21.3,0.9,450\n1,18.7,0.8,380\n2,15,0.7,300\n8,4.9,0.55,-20\n25,2.24,0.6,-60\n");
  const VaractorCurve c(t);
  for (const VaractorPoint& p : t.points) {
    EXPECT_EQ(c.capacitance(p.V), p.C);
    EXPECT_EQ(c.seriesResistance(p.V), p.Rs);
    EXPECT_EQ(c.temperatureCoefficient(p.V), p.tc);
  }
  // Between points: exp of the cubic through ln C, ln Rs; tc in itself.
  std::vector<double> V, lnC, lnRs, tc;
  for (const VaractorPoint& p : t.points) {
    V.push_back(p.V), lnC.push_back(std::log(p.C)), lnRs.push_back(std::log(*p.Rs));
    tc.push_back(*p.tc);
  }
  for (const double v : {0.7, 1.5, 5.0, 20.0}) {
    EXPECT_NEAR(c.capacitance(v), std::exp(Pchip(V, lnC)(v)), 1e-14 * c.capacitance(v));
    EXPECT_NEAR(*c.seriesResistance(v), std::exp(Pchip(V, lnRs)(v)), 1e-15);
    EXPECT_NEAR(*c.temperatureCoefficient(v), Pchip(V, tc)(v), 1e-12);
    EXPECT_NEAR(c.slope(v), (c.capacitance(v + 1e-6) - c.capacitance(v - 1e-6)) / 2e-6, 1e-6);
  }
  EXPECT_EQ(c.voltageProblem(0.5), std::nullopt);
  EXPECT_EQ(c.voltageProblem(25), std::nullopt);
  EXPECT_EQ(c.voltageProblem(0.4), (VoltageOutsideTable{0.4, 0.5, 25}));
  EXPECT_EQ(c.voltageProblem(25.01), (VoltageOutsideTable{25.01, 0.5, 25}));
}

// The illustrative tables that come with the program, each written from a
// junction with a case capacitance and rounded to three or four digits as a
// datasheet's typical values are: they parse, the fit finds the junction's
// grading again, and between the points the curve follows the junction
// within the table's rounding.
struct ExampleTable {
  const char* file;
  double cj0, vj, m, cp;
  bool q;  // Q at a test frequency rather than Rs
};

TEST(VaractorExamples, EachTableParsesAndItsCurveFollowsTheJunctionItWasWrittenFrom) {
  for (const ExampleTable& e :
       {ExampleTable{"abrupt-junction.csv", 20, 0.75, 0.47, 0.3, true},
        ExampleTable{"hyperabrupt-junction.csv", 26, 3.3, 1.15, 0.35, false}}) {
    SCOPED_TRACE(e.file);
    std::ifstream in(test::sourceDir() / "data" / "examples" / e.file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const VaractorTable t = parsed(text.str());
    ASSERT_GE(t.points.size(), 10u);
    EXPECT_TRUE(t.hasRs && t.hasTc);
    EXPECT_EQ(t.points.front().Q.has_value(), e.q);
    const VaractorCurve curve(t);
    auto junction = [&](double V) { return e.cj0 / std::pow(1 + V / e.vj, e.m) + e.cp; };
    for (double V = curve.lowestVolts(); V <= curve.highestVolts(); V += 0.05)
      EXPECT_NEAR(curve.capacitance(V) / junction(V), 1, 5e-3) << V;
    const std::optional<FittedJunction> fit = fitJunction(t);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->junction.m, e.m, 0.05 * e.m);
    EXPECT_LT(fit->worstError, 5e-3);
  }
}

}  // namespace
}  // namespace tunex
