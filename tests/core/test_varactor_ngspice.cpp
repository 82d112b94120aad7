// The varactor's curve as a netlist's capacitance, in a circuit simulator:
// each copy of the expression biased at its own voltage (at the table's
// points, between them and past its ends) and driven at 1 MHz in one AC
// analysis of ngspice, whose current gives the capacitance. It must be the
// curve's within 1e-6, and the end values outside. Skipped where ngspice is
// not installed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/varactor_curve.h"
#include "core/varactor_expression.h"
#include "core/varactor_table.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

bool haveNgspice() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

constexpr double kHz = 1e6;

TEST(VaractorExpression, NgspiceTakesTheCurvesCapacitanceAtEveryBias) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  std::ifstream in(test::sourceDir() / "data" / "examples" / "hyperabrupt-junction.csv");
  std::stringstream text;
  text << in.rdbuf();
  const VaractorCurve curve(std::get<VaractorTable>(parseVaractorTable(text.str())));

  std::vector<double> volts = {0, curve.highestVolts() + 2};
  const std::vector<VaractorPoint>& points = curve.table().points;
  for (std::size_t k = 0; k < points.size(); ++k) {
    volts.push_back(points[k].V);
    if (k + 1 < points.size()) {
      volts.push_back(points[k].V + (points[k + 1].V - points[k].V) * 0.37);
      volts.push_back(points[k].V + (points[k + 1].V - points[k].V) * 0.81);
    }
  }

  const test::TempDir dir;
  const std::string deck = (dir.path() / "varactor.cir").string();
  const std::string data = (dir.path() / "varactor.txt").string();
  std::ofstream out(deck);
  out.precision(17);
  out << "the varactor's curve at each bias\n";
  for (std::size_t i = 0; i < volts.size(); ++i) {
    out << "V" << i << " A" << i << " 0 DC " << volts[i] << " AC 1\n";
    out << "C" << i << " A" << i << " 0 C='"
        << capacitanceExpression(curve, "v(a" + std::to_string(i) + ")") << "'\n";
  }
  out << ".options reltol=1e-9\n.control\nset numdgt=16\nac lin 1 " << kHz << " " << kHz << "\n";
  out << "wrdata " << data;
  for (std::size_t i = 0; i < volts.size(); ++i) out << " i(v" << i << ")";
  out << "\nquit\n.endc\n.end\n";
  out.close();
  ASSERT_EQ(std::system(("ngspice -b " + deck + " >/dev/null 2>&1").c_str()), 0);

  // One row: for each source the frequency, the real and the imaginary part.
  std::ifstream result(data);
  std::vector<double> row;
  for (double v; result >> v;) row.push_back(v);
  ASSERT_EQ(row.size(), 3 * volts.size());
  for (std::size_t i = 0; i < volts.size(); ++i) {
    const double C = std::fabs(row[3 * i + 2]) / (2 * std::numbers::pi * kHz) * 1e12;
    const double expected = volts[i] < curve.lowestVolts()    ? points.front().C
                            : volts[i] > curve.highestVolts() ? points.back().C
                                                              : curve.capacitance(volts[i]);
    EXPECT_NEAR(C, expected, 1e-6 * expected) << volts[i] << " V";
  }
}

}  // namespace
}  // namespace tunex
