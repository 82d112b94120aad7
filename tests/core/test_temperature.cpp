// The band over temperature: the scaled circuit's lossless roots against an
// independent double-precision statement of the same circuit, every tc zero
// giving the 25 degC numbers bit for bit, the channel's margins and the
// tuning voltages from a varactor's table, the board-described line, and
// each refused request as one row of a table of cases.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <string_view>
#include <utility>

#include "core/board_line.h"
#include "core/enter_run.h"
#include "core/example_resonators.h"
#include "core/microstrip_line.h"
#include "core/temperature.h"
#include "core/varactor_curve.h"
#include "core/varactor_table.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

ResonatorParams example(std::string_view name) { return findExampleResonator(name)->params; }

TemperatureRequest requestFor(std::string_view name, const TemperatureCoefficients& tc = {}) {
  TemperatureRequest r;
  r.params = example(name);
  r.tc = tc;
  return r;
}

// The circuit in double: every part as the record has it, scaled in double
// by its own factor; the line's Zo and sLambda by the ratio of the panel's
// values at the moved permittivity.
struct DoubleCircuit {
  double C1, C2, C3, Cs, Ct, L1, L2, L3, Ls, Lt, Lv, Zo, sLambda, fo;
};

DoubleCircuit scaledInDouble(const ResonatorParams& p, const TemperatureCoefficients& tc,
                             double T) {
  const double c = 1 + tc.C * 1e-6 * (T - 25), l = 1 + tc.L * 1e-6 * (T - 25);
  DoubleCircuit d{p.C1 * c, p.C2 * c, p.C3 * c, p.Cs * c, p.Ct * c, p.L1 * l,  p.L2 * l,
                  p.L3 * l, p.Ls * l, p.Lt * l, p.Lv * l, p.Zo,     p.sLambda, p.fo};
  if (tc.Er != 0) {
    auto panel = [&](float Er) {
      const MicrostripLine line = analyzeMicrostrip({Er, p.h, p.t, p.w});
      return std::pair{double{line.Zo}, double{electricalLength(p.l, p.fo, line.velocityFactor)}};
    };
    const auto [z25, s25] = panel(p.Er);
    const auto [zT, sT] = panel(static_cast<float>(p.Er * (1 + tc.Er * 1e-6 * (T - 25))));
    d.Zo *= zT / z25;
    d.sLambda *= sT / s25;
  }
  return d;
}

// Xin + Xp in double, the line carrying the load's reflection coefficient
// exp(-j 4 pi sLambda f / fo) round the trip; a 0 pF capacitor is the open
// branch of 1e-4 pF.
double reactanceSum(const DoubleCircuit& d, double Cv, double f) {
  const double w = 2 * std::numbers::pi * f * 1e6;
  auto branch = [w](double C, double L) {
    return w * L * 1e-9 - 1 / (w * (C == 0 ? 1e-4 : C) * 1e-12);
  };
  auto par = [](double a, double b) { return a * b / (a + b); };
  const double Xp =
      par(branch(d.C1, d.L1),
          branch(d.C3, d.L3) + par(branch(d.C2, d.L2), branch(Cv, d.Lv) + branch(d.Cs, d.Ls)));
  using C = std::complex<double>;
  const C load(0, branch(d.Ct, d.Lt));
  const C gamma =
      (load - d.Zo) / (load + d.Zo) * std::exp(C(0, -4 * std::numbers::pi * d.sLambda * f / d.fo));
  return (d.Zo * (1.0 + gamma) / (1.0 - gamma)).imag() + Xp;
}

// The root where the sum rises, by bisection within 5 % of a frequency.
double exactRoot(const DoubleCircuit& d, double Cv, double near) {
  double lo = near * 0.95, hi = near * 1.05;
  EXPECT_LT(reactanceSum(d, Cv, lo), 0);
  EXPECT_GT(reactanceSum(d, Cv, hi), 0);
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    if (mid == lo || mid == hi) break;
    (reactanceSum(d, Cv, mid) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The frequencies of the record's Enter run, near which each root lies.
std::array<double, 3> enterFrequencies(const ResonatorParams& p) {
  const EnterRun run = runEnter(p);
  return {run.settings[0].resonance.f, run.settings[1].resonance.f, run.settings[2].resonance.f};
}

struct Case {
  const char* example;
  TemperatureCoefficients tc;
};

const Case kCases[] = {
    {"2m-band", {.C = 30, .L = 50, .Cv = 400, .Er = -60}},
    {"line-76", {.C = -150, .L = 0, .Cv = 250, .Er = 80}},
    {"wlan-2g4", {.C = 0, .L = 25, .Cv = -300, .Er = 40}},
    {"vhf-lumped", {.C = 5, .L = 120, .Cv = 900, .Er = 0}},
};

TEST(TemperatureRun, EachSettingIsTheExactRootOfTheScaledCircuitAndTheDriftFollows) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.example);
    const TemperatureRequest request = requestFor(c.example, c.tc);
    ASSERT_EQ(temperatureProblem(request), std::nullopt);
    const TemperatureRun run = runTemperature(request);
    ASSERT_EQ(run.points.size(), 3u);
    EXPECT_FALSE(run.incomplete);
    const std::array<double, 3> near = enterFrequencies(request.params);
    const std::array<float, 3> cv = {request.params.Cv1, request.params.Cv2, request.params.Cv3};
    std::array<std::array<double, 3>, 3> exact{};
    for (int t = 0; t < 3; ++t) {
      const double T = run.points[t].tempC;
      EXPECT_EQ(T, (std::array{-40.0, 25.0, 85.0}[t]));
      const DoubleCircuit d = scaledInDouble(request.params, c.tc, T);
      for (int i = 0; i < 3; ++i) {
        exact[t][i] = exactRoot(d, cv[i] * (1 + c.tc.Cv * 1e-6 * (T - 25)), near[i]);
        ASSERT_TRUE(run.points[t].fres[i]);
        // The parts kept as singles: within 1e-7 of the double circuit.
        EXPECT_NEAR(*run.points[t].fres[i], exact[t][i], 1e-7 * exact[t][i]) << T << " " << i;
      }
      EXPECT_NEAR(*run.points[t].center, (exact[t][0] + exact[t][2]) / 2, 1e-7 * exact[t][2]);
      EXPECT_NEAR(*run.points[t].total, exact[t][2] - exact[t][0], 2e-7 * exact[t][2]);
    }
    for (int i = 0; i < 3; ++i) {
      const double perDegree = (exact[2][i] - exact[0][i]) / 125;
      EXPECT_NEAR(*run.driftPpmPerC[i], perDegree / exact[1][i] * 1e6, 2e-3);
      EXPECT_NEAR(*run.driftKHzPerC[i], perDegree * 1e3, 2e-9 * exact[1][i] * 1e3);
    }
  }
}

TEST(TemperatureRun, EveryTcZeroGivesTheReferenceNumbersAtEveryTemperature) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.example);
    TemperatureRequest request = requestFor(c.example);
    request.tmin = -60;
    request.tmax = 200;
    const TemperatureRun run = runTemperature(request);
    ASSERT_EQ(run.points.size(), 3u);
    const std::array<double, 3> near = enterFrequencies(request.params);
    const std::array<float, 3> cv = {request.params.Cv1, request.params.Cv2, request.params.Cv3};
    for (int i = 0; i < 3; ++i) {
      // At 25 degC the record's own lossless root, as the tank finds it.
      const std::optional<double> reference = losslessResonance(request.params, cv[i], near[i]);
      for (const TemperaturePoint& p : run.points) EXPECT_EQ(p.fres[i], reference);
      EXPECT_EQ(run.driftPpmPerC[i], 0);
      EXPECT_EQ(run.driftKHzPerC[i], 0);
    }
    EXPECT_EQ(circuitAt(request, -60).params, request.params);
  }
}

// An illustrative hyperabrupt junction with a falling tc, over 0.5 to 28 V.
std::shared_ptr<const VaractorCurve> curve() {
  static const auto c = [] {
    const TableParse t = parseVaractorTable(
        "V,C_pF,tc_ppm_per_C\n0.5,21.3,450\n1,18.7,420\n2,15,380\n4,10.3,330\n8,6.3,280\n"
        "12,4.1,250\n18,2.9,230\n25,2.24,220\n28,2.1,215\n");
    return std::make_shared<const VaractorCurve>(std::get<VaractorTable>(t));
  }();
  return c;
}

TEST(TemperatureRun, TheTableGivesTheVaractorItsTcAndTheVoltagesThatHoldTheChannel) {
  TemperatureRequest request = requestFor("2m-band", {.C = 30, .L = 50, .Cv = 100, .Er = 0});
  request.require = Channel{144, 148};
  request.varactor = VaractorTuning{curve(), {2, 13.5, 25}};
  ASSERT_EQ(temperatureProblem(request), std::nullopt);
  const TemperatureRun run = runTemperature(request);
  // The table's tc wins over the one given for the varactor.
  ASSERT_FALSE(run.warnings.empty());
  EXPECT_EQ(run.warnings[0].kind, TemperatureWarningKind::TableTcOverridesCv);
  const std::array<double, 3> near = enterFrequencies(request.params);
  for (const TemperaturePoint& p : run.points) {
    SCOPED_TRACE(p.tempC);
    const DoubleCircuit d = scaledInDouble(request.params, request.tc, p.tempC);
    auto cvAt = [&](double V) {
      return curve()->capacitance(V) *
             (1 + *curve()->temperatureCoefficient(V) * 1e-6 * (p.tempC - 25));
    };
    for (int i = 0; i < 3; ++i) {
      const double V = request.varactor->volts[i];
      EXPECT_NEAR(*p.fres[i], exactRoot(d, cvAt(V), near[i]), 1e-7 * *p.fres[i]);
    }
    // The band spans the channel here: margins as the edges say, and the
    // voltages that put the band's ends on the channel's, with what is left.
    ASSERT_TRUE(p.marginMHz);
    EXPECT_EQ((*p.marginMHz)[0], 144 - std::min(*p.fres[0], *p.fres[2]));
    EXPECT_EQ((*p.marginMHz)[1], std::max(*p.fres[0], *p.fres[2]) - 148);
    EXPECT_TRUE(p.covers);
    ASSERT_TRUE(p.voltsFlo && p.voltsFhi);
    EXPECT_NEAR(exactRoot(d, cvAt(*p.voltsFlo), 144), 144, 2e-7 * 144);
    EXPECT_NEAR(exactRoot(d, cvAt(*p.voltsFhi), 148), 148, 2e-7 * 148);
    EXPECT_EQ(*p.headroomBelow, *p.voltsFlo - 0.5);
    EXPECT_EQ(*p.headroomAbove, 28 - *p.voltsFhi);
  }
  EXPECT_EQ(run.coveredAt, (std::vector<double>{-40, 25, 85}));

  // A channel the table cannot reach at its upper edge: no voltage there, a
  // warning at each temperature, and covered nowhere.
  request.require = Channel{144, 400};
  const TemperatureRun beyond = runTemperature(request);
  EXPECT_TRUE(beyond.coveredAt.empty());
  int warned = 0;
  for (const TemperatureWarning& w : beyond.warnings)
    warned += w.kind == TemperatureWarningKind::FhiOutsideTable;
  EXPECT_EQ(warned, 3);
  for (const TemperaturePoint& p : beyond.points) {
    EXPECT_FALSE(p.voltsFhi);
    EXPECT_FALSE(p.headroomAbove);
    EXPECT_TRUE(p.voltsFlo);
    EXPECT_LT((*p.marginMHz)[1], 0);
  }
}

TEST(TemperatureRun, ASettingThatDoesNotConvergeLeavesItsRowsAndDriftEmpty) {
  // Setting 3 reaches the Enter run's step limit at every temperature.
  TemperatureRequest request;
  request.params = test::referenceCircuit();
  request.params.Lv = 0, request.params.Lt = 0, request.params.Ct = 100;
  request.params.Cv2 = 3, request.params.Cv3 = 0.5f;
  request.tc = {.C = 50, .L = 0, .Cv = 300, .Er = 0};
  request.require = Channel{100, 110};
  ASSERT_EQ(temperatureProblem(request), std::nullopt);
  const TemperatureRun run = runTemperature(request);
  EXPECT_TRUE(run.incomplete);
  for (const TemperaturePoint& p : run.points)
    EXPECT_FALSE(p.fres[2] || p.center || p.total || p.marginMHz) << p.tempC;
  EXPECT_FALSE(run.driftPpmPerC[2] || run.driftKHzPerC[2]);
  EXPECT_TRUE(run.coveredAt.empty());
}

TEST(BoardLine, TheExamplesLinesAreTheirBoardsAndATypedZoIsNot) {
  for (const ExampleResonator& e : exampleResonators())
    EXPECT_TRUE(lineDescribedByBoard(e.params)) << e.name;
  ResonatorParams typed = example("2m-band");
  typed.Zo *= 1 + 1e-5f;
  EXPECT_FALSE(lineDescribedByBoard(typed));
  typed = example("2m-band");
  typed.sLambda = 0.2f;
  EXPECT_FALSE(lineDescribedByBoard(typed));
}

struct Refused {
  const char* name;
  void (*change)(TemperatureRequest&);
  TemperatureProblem problem;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RefusedTemperatureRequest : public testing::TestWithParam<Refused> {};

TEST_P(RefusedTemperatureRequest, NamesTheInputRuleAndValue) {
  TemperatureRequest request = requestFor("2m-band");
  GetParam().change(request);
  EXPECT_EQ(temperatureProblem(request), GetParam().problem);
}

using In = TemperatureInput;
using Rule = TemperatureRule;

INSTANTIATE_TEST_SUITE_P(
    EachRule, RefusedTemperatureRequest,
    testing::Values(
        Refused{"tcC",
                [](TemperatureRequest& r) { r.tc.C = 5001; },
                {In::TcC, Rule::TcOutOfRange, 5001, 0}},
        Refused{"tcEr",
                [](TemperatureRequest& r) { r.tc.Er = -6000; },
                {In::TcEr, Rule::TcOutOfRange, -6000, 0}},
        Refused{"tableTc",
                [](TemperatureRequest& r) {
                  VaractorTable t = curve()->table();
                  t.points[2].tc = 5200;
                  r.varactor = VaractorTuning{std::make_shared<VaractorCurve>(t), {1, 4, 14}};
                },
                {In::TableTc, Rule::TcOutOfRange, 5200, 0}},
        Refused{"cold",
                [](TemperatureRequest& r) { r.tmin = -61; },
                {In::Range, Rule::OutsideTemperatures, -61, 0}},
        Refused{"hot",
                [](TemperatureRequest& r) { r.tmax = 201; },
                {In::Range, Rule::OutsideTemperatures, 201, 0}},
        Refused{"order",
                [](TemperatureRequest& r) { r.tmin = r.tmax = 50; },
                {In::Range, Rule::RangeNotIncreasing, 50, 50}},
        Refused{"typedLine",
                [](TemperatureRequest& r) {
                  r.params.Zo = 60;
                  r.tc.Er = 50;
                },
                {In::TcEr, Rule::ErWithoutBoard, 50, 0}},
        Refused{"channel",
                [](TemperatureRequest& r) {
                  r.require = Channel{148, 144};
                },
                {In::Channel, Rule::ChannelNotIncreasing, 148, 144}},
        Refused{"volts",
                [](TemperatureRequest& r) {
                  r.varactor = VaractorTuning{curve(), {1, 4, 29}};
                },
                {In::TuningVolts, Rule::VoltageOutsideTable, 29, 3}}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// A tank at one temperature: the parts' rules there, and its range unused.
TEST(TemperatureProblemAt, JudgesThePartsAtTheOneTemperature) {
  TemperatureRequest request = requestFor("2m-band", {.C = 30, .Cv = -5000});
  request.tmin = request.tmax = 300;  // not a range the run would take
  EXPECT_EQ(temperatureProblemAt(request, 200), std::nullopt);
  EXPECT_EQ(temperatureProblemAt(request, -60), std::nullopt);
  EXPECT_EQ(temperatureProblemAt(request, 200.5),
            (TemperatureProblem{In::Range, Rule::OutsideTemperatures, 200.5, 0}));
  request.tc.L = 5001;
  EXPECT_EQ(temperatureProblemAt(request, 25),
            (TemperatureProblem{In::TcL, Rule::TcOutOfRange, 5001, 0}));
  request.tc.L = 0;
  request.tc.Er = 50;
  request.params.Zo = 60;
  EXPECT_EQ(temperatureProblemAt(request, 85),
            (TemperatureProblem{In::TcEr, Rule::ErWithoutBoard, 50, 0}));
}

}  // namespace
}  // namespace tunex
