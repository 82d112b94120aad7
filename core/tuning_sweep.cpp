#include "core/tuning_sweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/circuit_constants.h"
#include "core/resonator_topology.h"

namespace tunex {

using namespace circuit;

namespace {

// The resonator's reactances in double precision with exact pi, the tan
// form of the line and none of the Enter run's zero guards but the open
// branch of a zero capacitor: the reference from which the slope of the
// resonance is taken. The single-precision iteration stops within its
// tolerance of Xin + Xp = 0; its converged frequencies are too coarse to be
// differenced.
struct ExactReactances {
  const ResonatorParams& p;
  double f;  // MHz

  double branch(Branch, double C, double L) const {
    if (C == 0) C = kReactanceGuard;
    const double w = 2 * std::numbers::pi * f;
    return w * L / kInductiveScale - kCapacitiveScale / (w * C);
  }
  static double series(double a, double b) { return a + b; }
  static double parallel(double a, double b) { return 1 / (1 / a + 1 / b); }
  static double store(double x) { return x; }
  // The lossless line of Zo and electrical length 2 pi sLambda f / fo,
  // closed by the t branch: Zo (Xt + Zo tan t) / (Zo - Xt tan t).
  double line(double Xt) const {
    const double tanTheta = std::tan(2 * std::numbers::pi * p.sLambda * f / p.fo);
    return p.Zo * (Xt + p.Zo * tanTheta) / (p.Zo - Xt * tanTheta);
  }
};

// Xin + Xp at f (MHz) with varactor capacitance Cv (pF).
double reactanceSum(const ResonatorParams& p, double f, double Cv) {
  ExactReactances k{p, f};
  const double Xp = capacitiveSide(k, p, Cv);
  return loopImpedance(k, inductiveSide(k, p), Xp);
}

// A central difference in double: its step is small against the curvature
// of the reactances and large against double rounding.
constexpr double kRelativeStep = 1e-6;

}  // namespace

double SweepRange::voltsAt(int k) const {
  return voltsFrom + (voltsTo - voltsFrom) * k / (points - 1);
}

float SweepRange::cvAt(int k) const {
  // The voltage as a point stores it, so that Cv is that of the row's volts.
  if (curve) return static_cast<float>(curve->capacitance(static_cast<float>(voltsAt(k))));
  if (model) return static_cast<float>(model->capacitance(static_cast<float>(voltsAt(k))));
  return static_cast<float>(double{cvFrom} + (double{cvTo} - cvFrom) * k / (points - 1));
}

double JunctionModel::capacitance(double volts) const { return cj0 / std::pow(1 + volts / vj, m); }

double JunctionModel::slope(double volts) const {
  return -m * cj0 / vj / std::pow(1 + volts / vj, m + 1);
}

std::optional<JunctionModel> fitJunctionModel(const std::array<double, 3>& volts,
                                              const std::array<double, 3>& capacitances) {
  for (const double c : capacitances)
    if (!(c > 0) || !std::isfinite(c)) return std::nullopt;
  for (const double v : volts)
    if (!std::isfinite(v)) return std::nullopt;
  // In ascending order of voltage; the fit does not depend on the order.
  std::array<int, 3> order = {0, 1, 2};
  std::sort(order.begin(), order.end(), [&](int a, int b) { return volts[a] < volts[b]; });
  const double v1 = volts[order[0]], v2 = volts[order[1]], v3 = volts[order[2]];
  if (!(v1 < v2 && v2 < v3)) return std::nullopt;
  const double l12 = std::log(capacitances[order[0]] / capacitances[order[1]]);
  const double l13 = std::log(capacitances[order[0]] / capacitances[order[2]]);
  // C must fall as V rises for M > 0.
  if (!(l12 > 0 && l13 > l12)) return std::nullopt;
  const double target = l12 / l13;

  // With the junction potential VJ fixed, M and CJ0 follow from two points;
  // the third fixes VJ through the share of the log-capacitance drop that
  // lies between V1 and V2. That share moves monotonically with VJ, so a
  // bisection on log VJ finds it, or shows that no VJ > 0 gives it.
  auto share = [&](double vj) {
    const double a = std::log1p(v1 / vj), b = std::log1p(v2 / vj), c = std::log1p(v3 / vj);
    return (b - a) / (c - a);
  };
  // 1 + V/VJ must stay positive at every point: VJ above -V1.
  double lo = std::log(std::max(v1 < 0 ? -v1 * (1 + 1e-9) : 0.0, 1e-9));
  double hi = std::log(1e9);
  const double gLo = share(std::exp(lo)) - target, gHi = share(std::exp(hi)) - target;
  if (!(gLo * gHi < 0)) return std::nullopt;
  for (int i = 0; i < 200 && hi - lo > 1e-15 * std::max(1.0, std::fabs(lo)); ++i) {
    const double mid = (lo + hi) / 2;
    const double g = share(std::exp(mid)) - target;
    if ((g < 0) == (gLo < 0))
      lo = mid;
    else
      hi = mid;
  }
  JunctionModel model;
  model.vj = std::exp((lo + hi) / 2);
  model.m = l13 / (std::log1p(v3 / model.vj) - std::log1p(v1 / model.vj));
  model.cj0 = capacitances[order[0]] * std::pow(1 + v1 / model.vj, model.m);
  if (!(model.m > 0 && model.cj0 > 0 && model.vj > 0) || !std::isfinite(model.cj0))
    return std::nullopt;
  return model;
}

double resonanceSlope(const ResonatorParams& p, float Cv, float f) {
  const double hf = f * kRelativeStep, hc = Cv * kRelativeStep;
  const double dSumDf = (reactanceSum(p, f + hf, Cv) - reactanceSum(p, f - hf, Cv)) / (2 * hf);
  const double dSumDc = (reactanceSum(p, f, Cv + hc) - reactanceSum(p, f, Cv - hc)) / (2 * hc);
  return -dSumDc / dSumDf;
}

double kvcoAt(const ResonatorParams& p, const JunctionModel& model, double volts, float Cv,
              float f) {
  return resonanceSlope(p, Cv, f) * model.slope(volts);
}

void sweepTuning(const ResonatorParams& p, const SweepRange& range,
                 std::vector<SweepPoint>& points) {
  points.clear();
  points.reserve(range.points);
  float start = kStartFrequency;
  for (int k = 0; k < range.points; ++k) {
    stopIfAsked(range.stop);
    SweepPoint point;
    if (range.byVoltage()) point.volts = static_cast<float>(range.voltsAt(k));
    point.Cv = range.cvAt(k);
    point.resonance = findResonance(p, point.Cv, start);
    if (point.resonance.converged) {
      start = point.resonance.f;
      const double slope =
          range.curve
              ? resonanceSlope(p, point.Cv, point.resonance.f) * range.curve->slope(point.volts)
          : range.model ? kvcoAt(p, *range.model, point.volts, point.Cv, point.resonance.f)
                        : resonanceSlope(p, point.Cv, point.resonance.f);
      if (std::isfinite(slope)) point.slope = slope;
    } else {
      start = kStartFrequency;
    }
    points.push_back(point);
  }
}

SweepSummary summarizeSweep(const std::vector<SweepPoint>& points, bool byVolts) {
  SweepSummary s;
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  double slopeMin = 0, slopeMax = 0;
  bool haveSlope = false;
  for (const SweepPoint& pt : points) {
    if (!pt.resonance.converged) {
      ++s.notConverged;
      continue;
    }
    ++s.converged;
    const double f = pt.resonance.f, x = byVolts ? pt.volts : pt.Cv;
    s.fMin = s.fMin ? std::min(*s.fMin, f) : f;
    s.fMax = s.fMax ? std::max(*s.fMax, f) : f;
    n += 1, sx += x, sy += f, sxx += x * x, sxy += x * f;
    if (pt.slope) {
      if (!s.slopeFirst) s.slopeFirst = pt.slope;
      s.slopeLast = pt.slope;
      const double a = std::fabs(*pt.slope);
      slopeMin = haveSlope ? std::min(slopeMin, a) : a;
      slopeMax = haveSlope ? std::max(slopeMax, a) : a;
      haveSlope = true;
    }
  }
  if (!s.fMin) return s;
  s.rangeMHz = *s.fMax - *s.fMin;
  if (haveSlope && slopeMin > 0) s.slopeRatio = slopeMax / slopeMin;
  const double denominator = n * sxx - sx * sx;
  if (n >= 2 && denominator > 0) {
    const double b = (n * sxy - sx * sy) / denominator, a = (sy - b * sx) / n;
    double worst = 0;
    for (const SweepPoint& pt : points) {
      if (!pt.resonance.converged) continue;
      const double x = byVolts ? pt.volts : pt.Cv;
      worst = std::max(worst, std::fabs(pt.resonance.f - (a + b * x)));
    }
    s.linearityMHz = worst;
    if (*s.rangeMHz > 0) s.linearityPct = worst / *s.rangeMHz * 100;
  }
  return s;
}

}  // namespace tunex
