// The tuning sweep: the Enter run's iteration over many varactor values,
// its continuation from point to point, the slope of the resonance against
// an exact double-precision root, the junction model through three points,
// and the designer's summary.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

#include "core/failure.h"
#include "core/run_stop.h"
#include "core/sweep_run.h"
#include "core/tuning_solver.h"
#include "core/tuning_sweep.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

// The reference resonator with Cv2 midway between Cv1 and Cv3, so that a
// three-point sweep meets the Enter run's settings.
ResonatorParams referenceCircuit() {
  ResonatorParams p = test::referenceCircuit();
  p.Cv2 = 19;
  return p;
}

struct Circuit {
  const char* name;
  std::function<void(ResonatorParams&)> change;
};

const Circuit kCircuits[] = {
    {"reference", [](ResonatorParams&) {}},
    {"line of a tenth wavelength", [](ResonatorParams& p) { p.sLambda = 0.1f; }},
    {"inductors in every branch",
     [](ResonatorParams& p) {
       p.L1 = 50, p.L2 = 20, p.L3 = 10, p.Ls = 5, p.Lv = 2;
       p.Ct = 100, p.Lt = 40, p.Zo = 75, p.sLambda = 0.05f;
     }},
};

ResonatorParams circuit(const Circuit& c) {
  ResonatorParams p = referenceCircuit();
  c.change(p);
  return p;
}

// Cv from FROM to TO in `points` steps, as the command line asks for it.
SweepRange cvSweep(float from, float to, int points) {
  SweepRange range;
  range.points = points;
  range.cvFrom = from;
  range.cvTo = to;
  return range;
}

// The resonator in double precision and complex arithmetic: the line
// carries the load's reflection coefficient exp(-j 4 pi sLambda f / fo)
// round the trip. An independent statement of the circuit, not the
// program's formulas.
double exactReactanceSum(const ResonatorParams& p, double f, double Cv) {
  const double w = 2 * std::numbers::pi * f * 1e6;
  auto branch = [w](double C, double L) { return w * L * 1e-9 - 1 / (w * C * 1e-12); };
  auto par = [](double a, double b) { return a * b / (a + b); };
  const double Xp =
      par(branch(p.C1, p.L1),
          branch(p.C3, p.L3) + par(branch(p.C2, p.L2), branch(Cv, p.Lv) + branch(p.Cs, p.Ls)));
  using C = std::complex<double>;
  const C load(0, branch(p.Ct, p.Lt));
  const C gamma = (load - double{p.Zo}) / (load + double{p.Zo}) *
                  std::exp(C(0, -4 * std::numbers::pi * p.sLambda * f / p.fo));
  const C input = double{p.Zo} * (1.0 + gamma) / (1.0 - gamma);
  return input.imag() + Xp;
}

// The root of the exact sum near f0, by bisection on a bracket around it.
double exactRoot(const ResonatorParams& p, double Cv, double f0) {
  double lo = f0 * 0.9, hi = f0 * 1.1;
  const bool rising = exactReactanceSum(p, hi, Cv) > exactReactanceSum(p, lo, Cv);
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    ((exactReactanceSum(p, mid, Cv) > 0) == rising ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

double exactSlope(const ResonatorParams& p, double Cv, double f0) {
  const double h = Cv * 1e-4;
  return (exactRoot(p, Cv + h, f0) - exactRoot(p, Cv - h, f0)) / (2 * h);
}

TEST(TuningSweep, ThreePointsFromCv1ToCv3AreTheEnterRunBitForBit) {
  for (const Circuit& c : kCircuits) {
    SCOPED_TRACE(c.name);
    const ResonatorParams p = circuit(c);
    ASSERT_EQ(p.Cv2, (p.Cv1 + p.Cv3) / 2);
    BandResult band;
    ASSERT_EQ(TuningSolver::run(p, band).unconvergedSetting, 0);
    std::vector<SweepPoint> points;
    sweepTuning(p, cvSweep(p.Cv1, p.Cv3, 3), points);
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(points[i].resonance.converged);
      EXPECT_EQ(points[i].resonance.f, band.fres[i]) << i;
      EXPECT_EQ(points[i].resonance.Cp, band.Cp[i]) << i;
      EXPECT_EQ(points[i].resonance.Xp, band.Xp[i]) << i;
    }
  }
}

TEST(TuningSweep, PointKLiesAtItsShareOfTheRangeRoundedToASingle) {
  std::vector<SweepPoint> points;
  sweepTuning(referenceCircuit(), cvSweep(30, 8.1f, 7), points);
  ASSERT_EQ(points.size(), 7u);
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(points[k].Cv, static_cast<float>(30.0 + (double{8.1f} - 30.0) * k / 6)) << k;
  EXPECT_EQ(points.front().Cv, 30.0f);
  EXPECT_EQ(points.back().Cv, 8.1f);
}

// Branch 2 series-resonant and no inductor on the line side: some varactor
// values leave the reactance sum without a zero that the steps reach.
ResonatorParams partlyUnsettled() {
  ResonatorParams p;
  p.C1 = 10, p.C2 = 10, p.C3 = 1e6f, p.Cs = 1000;
  p.L1 = 10, p.L2 = 100, p.L3 = 10, p.Lv = 10;
  p.Ct = 10, p.Zo = 50, p.fo = 144;
  return p;
}

TEST(TuningSweep, EachPointStartsFromTheLastConvergedOneOrAfreshAt100MHz) {
  const ResonatorParams p = partlyUnsettled();
  std::vector<SweepPoint> points;
  sweepTuning(p, cvSweep(1, 100, 11), points);
  ASSERT_EQ(points.size(), 11u);
  int restarts = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(k);
    const bool afterConverged = k > 0 && points[k - 1].resonance.converged;
    const float start = afterConverged ? points[k - 1].resonance.f : 100.0f;
    const Resonance alone = findResonance(p, points[k].Cv, start);
    EXPECT_EQ(points[k].resonance.converged, alone.converged);
    EXPECT_EQ(points[k].resonance.f, alone.f);
    EXPECT_EQ(points[k].resonance.steps, alone.steps);
    if (!points[k].resonance.converged) {
      EXPECT_EQ(points[k].resonance.steps, TuningSolver::kStepLimit);
      EXPECT_FALSE(points[k].slope);
    }
    if (k > 0 && !points[k - 1].resonance.converged && points[k].resonance.converged) ++restarts;
  }
  EXPECT_GT(restarts, 0) << "the circuit no longer has a point that settles after one that did not";
}

TEST(TuningSweep, AFailureKeepsThePointsBeforeIt) {
  // Cv = -30 pF cancels Cs at some trial frequency: Xv + Xs divides by zero.
  std::vector<SweepPoint> points;
  try {
    sweepTuning(referenceCircuit(), cvSweep(-50, 50, 21), points);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), FailureCode::DivisionByZero);
  }
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.back().Cv, -30.0f);
  EXPECT_TRUE(points.back().resonance.converged);
}

// A caller's stop ends the sweep between points, in the lossless sweep and
// in the lossy tank's pass over its points, keeping nothing.
TEST(TuningSweep, AStopAskedByTheCallerEndsTheSweep) {
  const StopFlag asked{true};
  SweepRange range = cvSweep(30, 8.1f, 7);
  range.stop = &asked;
  std::vector<SweepPoint> points;
  EXPECT_THROW(sweepTuning(referenceCircuit(), range, points), RunStopped);
  EXPECT_TRUE(points.empty());
  SweepRequest request;
  request.points = 7;
  request.stop = &asked;
  LossRequest losses;
  losses.QL = 80;
  EXPECT_THROW(computeSweep(referenceCircuit(), request, losses), RunStopped);
}

TEST(TuningSweep, TheSlopeIsThatOfTheExactResonanceWithinOnePercent) {
  for (const Circuit& c : kCircuits) {
    SCOPED_TRACE(c.name);
    const ResonatorParams p = circuit(c);
    std::vector<SweepPoint> points;
    sweepTuning(p, cvSweep(40, 3, 9), points);
    for (const SweepPoint& pt : points) {
      ASSERT_TRUE(pt.resonance.converged);
      ASSERT_TRUE(pt.slope);
      const double exact = exactSlope(p, pt.Cv, pt.resonance.f);
      EXPECT_NEAR(*pt.slope, exact, std::fabs(exact) * 0.01) << pt.Cv;
    }
  }
}

// A hyperabrupt-like diode: CJ0 = 40 pF, VJ = 0.7 V, M = 0.5.
const JunctionModel kDiode{40, 0.7, 0.5};

TEST(JunctionModel, TheFitThroughThreePointsOfAKnownDiodeGivesItBack) {
  const std::vector<std::array<double, 3>> voltages = {
      {1, 4, 8}, {0, 2, 10}, {8, 4, 1}, {-0.3, 1, 3}};
  const std::vector<JunctionModel> diodes = {kDiode, {12, 2.5, 1.8}, {100, 0.4, 0.33}};
  for (const JunctionModel& d : diodes) {
    for (const auto& v : voltages) {
      SCOPED_TRACE(v[0]);
      const std::optional<JunctionModel> fit =
          fitJunctionModel(v, {d.capacitance(v[0]), d.capacitance(v[1]), d.capacitance(v[2])});
      ASSERT_TRUE(fit);
      EXPECT_NEAR(fit->cj0, d.cj0, d.cj0 * 1e-6);
      EXPECT_NEAR(fit->vj, d.vj, d.vj * 1e-6);
      EXPECT_NEAR(fit->m, d.m, d.m * 1e-6);
    }
  }
}

TEST(JunctionModel, NoModelPassesThroughPointsItCannotReach) {
  const std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>> cases = {
      {{1, 4, 8}, {10, 20, 30}},   // C rises with V
      {{1, 4, 8}, {30, 19, 8}},    // falls faster than any exponential at the top
      {{1, 4, 8}, {30, 30, 20}},   // flat, then falling
      {{1, 1, 8}, {30, 20, 10}},   // two readings at one voltage
      {{1, 4, 8}, {30, -20, 10}},  // a negative capacitance
      {{1, 4, 8}, {30, 20, 0}},    // a zero capacitance
  };
  for (const auto& [v, c] : cases) {
    SCOPED_TRACE(c[1]);
    EXPECT_FALSE(fitJunctionModel(v, c));
  }
}

TEST(JunctionModel, TheSlopeIsTheDerivativeOfTheCapacitance) {
  for (const double v : {0.0, 1.0, 7.5}) {
    const double h = 1e-5;
    const double numeric = (kDiode.capacitance(v + h) - kDiode.capacitance(v - h)) / (2 * h);
    EXPECT_NEAR(kDiode.slope(v), numeric, std::fabs(numeric) * 1e-6) << v;
  }
}

TEST(TuningSweep, OverVoltsCvFollowsTheModelAndKvcoIsTheExactDfDv) {
  ResonatorParams p = referenceCircuit();
  p.sLambda = 0.1f;
  SweepRange range;
  range.points = 8;
  range.model = kDiode;
  range.voltsFrom = 1;
  range.voltsTo = 8;
  std::vector<SweepPoint> points;
  sweepTuning(p, range, points);
  ASSERT_EQ(points.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    const SweepPoint& pt = points[k];
    SCOPED_TRACE(pt.volts);
    EXPECT_EQ(pt.volts, static_cast<float>(1.0 + 7.0 * k / 7));
    EXPECT_EQ(pt.Cv, static_cast<float>(kDiode.capacitance(pt.volts)));
    ASSERT_TRUE(pt.slope);
    const double h = 1e-4;
    const double exact = (exactRoot(p, kDiode.capacitance(pt.volts + h), pt.resonance.f) -
                          exactRoot(p, kDiode.capacitance(pt.volts - h), pt.resonance.f)) /
                         (2 * h);
    EXPECT_GT(exact, 0);
    EXPECT_NEAR(*pt.slope, exact, exact * 0.01);
  }
}

SweepPoint pointAt(double x, double f, double slope) {
  SweepPoint pt;
  pt.Cv = static_cast<float>(x);
  pt.resonance.converged = true;
  pt.resonance.f = static_cast<float>(f);
  pt.slope = slope;
  return pt;
}

TEST(SweepSummary, RangeSlopesAndLinearityOfTheConvergedPoints) {
  // f = 100 + x^2 on x = 0..4: the least-squares line is 4x + 98 with the
  // largest deviation, 2 MHz, at both ends.
  std::vector<SweepPoint> points;
  for (int x = 0; x <= 4; ++x) points.push_back(pointAt(x, 100 + x * x, 2 * x + 0.5));
  SweepPoint unsettled;
  unsettled.Cv = 5;
  points.push_back(unsettled);
  const SweepSummary s = summarizeSweep(points, false);
  EXPECT_EQ(s.converged, 5);
  EXPECT_EQ(s.notConverged, 1);
  EXPECT_DOUBLE_EQ(*s.fMin, 100);
  EXPECT_DOUBLE_EQ(*s.fMax, 116);
  EXPECT_DOUBLE_EQ(*s.rangeMHz, 16);
  EXPECT_DOUBLE_EQ(*s.slopeFirst, 0.5);
  EXPECT_DOUBLE_EQ(*s.slopeLast, 8.5);
  EXPECT_DOUBLE_EQ(*s.slopeRatio, 17);
  EXPECT_NEAR(*s.linearityMHz, 2, 1e-9);
  EXPECT_NEAR(*s.linearityPct, 12.5, 1e-7);
}

TEST(SweepSummary, AStraightLineHasNoDeviationAndNoPointHasNoRange) {
  std::vector<SweepPoint> line;
  for (int x = 0; x < 5; ++x) line.push_back(pointAt(x, 50 + 3 * x, 3));
  EXPECT_NEAR(*summarizeSweep(line, false).linearityMHz, 0, 1e-9);

  std::vector<SweepPoint> none(3);
  const SweepSummary s = summarizeSweep(none, false);
  EXPECT_EQ(s.notConverged, 3);
  EXPECT_FALSE(s.fMin);
  EXPECT_FALSE(s.linearityMHz);
  EXPECT_FALSE(s.slopeRatio);
}

}  // namespace
}  // namespace tunex
