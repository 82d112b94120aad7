#include "core/spice_run.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/decimal_text.h"
#include "core/enter_run.h"
#include "core/sweep_run.h"
#include "core/tank_constants.h"

namespace tunex {

using namespace spice;

namespace {

constexpr double kHenryPerNanohenry = 1e-9;
constexpr double kFaradPerPicofarad = 1e-12;

double radiansPerSecond(double fMHz) { return 2 * std::numbers::pi * fMHz * tank::kHzPerMHz; }

// The line's series impedance and shunt admittance over its whole length at
// e.fMHz: R' + jwL' and G' + jwC', with L' = Zo TD and C' = TD / Zo for the
// delay TD = sLambda / fo.
struct LineTotals {
  Complex Z, Y;
};

LineTotals lineTotals(const TankElements& e) {
  const double w = radiansPerSecond(e.fMHz);
  const double delay = e.sLambda / (e.fo * tank::kHzPerMHz);
  return {Complex(e.Rl, w * e.Zo * delay), Complex(e.Gl, w * delay / e.Zo)};
}

// A two-port's chain matrix [[A, B], [C, D]].
struct Chain {
  Complex A = 1, B = 0, C = 0, D = 1;

  Chain operator*(const Chain& o) const {
    return {A * o.A + B * o.C, A * o.B + B * o.D, C * o.A + D * o.C, C * o.B + D * o.D};
  }
  Complex inputImpedance(Complex load) const { return (A * load + B) / (C * load + D); }
};

Chain power(Chain m, int n) {
  Chain result;
  for (; n > 0; n >>= 1, m = m * m)
    if (n & 1) result = result * m;
  return result;
}

SpiceLine lineForm(const ResonatorParams& p, const TankLosses& losses) {
  const bool shuntLoss = losses.Ld && *losses.Ld > 0;
  if (p.sLambda == 0) {
    if (!losses.lossyLine()) return SpiceLine::None;
    return shuntLoss ? SpiceLine::Ladder : SpiceLine::SeriesResistance;
  }
  if (!losses.lossyLine()) return SpiceLine::Lossless;
  return shuntLoss ? SpiceLine::Ladder : SpiceLine::Ltra;
}

// A line the simulator cannot be given, in one line; nothing when it can.
std::optional<std::string> lineProblem(const ResonatorParams& p, SpiceLine line) {
  if (!std::isfinite(p.sLambda) || p.sLambda < 0)
    return "a line of negative electrical length (sLambda " + shortestText(p.sLambda) +
           ") has no netlist";
  if (line == SpiceLine::None) return std::nullopt;
  if (!(p.Zo > 0 && std::isfinite(p.Zo)))
    return "the line needs an impedance Zo above 0 ohm for a netlist, not " + shortestText(p.Zo);
  if (!(p.fo > 0 && std::isfinite(p.fo)))
    return "the line needs a frequency fo above 0 MHz for a netlist, not " + shortestText(p.fo);
  return std::nullopt;
}

// Why the fitted junction cannot be ngspice's diode, or nothing.
std::optional<std::string> behaviouralReason(const JunctionModel& m,
                                             const std::array<float, 3>& volts) {
  const DiodeLimits limits = ngspiceDiodeLimits(m);
  if (limits.grading)
    return "the fitted grading coefficient M = " + significantText(m.m, kMessageDigits) +
           " is above the 0.9 that ngspice's diode takes";
  if (limits.potential)
    return "the fitted VJ = " + significantText(m.vj, kMessageDigits) + " V is above the " +
           significantText(1 / kDepletionFactor, kMessageDigits) +
           " V (1/FC) that ngspice's diode takes";
  for (const float v : volts)
    if (v < 0)
      return "a tuning voltage below 0 V (" + shortestText(v) +
             " V) biases the junction forward, where the diode conducts";
  return std::nullopt;
}

// Why the junction fitted to a table cannot stand for it as ngspice's
// diode, or nothing: a fit that misses a point by more than
// kDiodeFitAccuracy, or one ngspice would clamp.
std::optional<std::string> tableDiodeReason(const std::optional<FittedJunction>& fit) {
  if (!fit) return "no junction CJ0/(1+V/VJ)^M + CP describes the table";
  if (fit->worstError > kDiodeFitAccuracy)
    return "the junction fitted to the table misses it by up to " +
           significantText(fit->worstError * 100, kMessageDigits) + " %, more than " +
           shortestText(kDiodeFitAccuracy * 100) + " %";
  return behaviouralReason(fit->junction, {});
}

void addNotes(BatchNotes& to, const BatchNotes& from) {
  to.warnings.insert(to.warnings.end(), from.warnings.begin(), from.warnings.end());
  if (from.failure && !to.failure) to.failure = from.failure;
  to.incomplete = to.incomplete || from.incomplete;
}

LadderAccuracy ladderAccuracy(const SpicePoint& pt, int sections) {
  const BranchParts& t = pt.elements.branches[static_cast<int>(Branch::T)];
  const Complex Zt = branchImpedance(t, pt.elements.fMHz);
  const Complex dZ = ladderInputImpedance(pt.elements, Zt, sections) - pt.impedance.Zin;
  const double f0 = pt.elements.fMHz, dXdf = pt.impedance.dZdf.imag(), R = pt.impedance.Z.real();
  return {std::fabs(dZ.imag() / (f0 * dXdf)), R > 0 ? std::fabs(dZ.real() / R) : 0};
}

// The fewest sections (doubling) that reach the accuracy at every point.
void chooseLadder(SpiceResult& result) {
  int sections = kFewestSections;
  for (;; sections *= 2) {
    bool good = true;
    for (SpicePoint& pt : result.points) {
      pt.ladder = ladderAccuracy(pt, sections);
      good = good && pt.ladder.f0 < kLadderF0Accuracy && pt.ladder.qu < kLadderQuAccuracy;
    }
    if (good || sections >= kMostSections) break;
  }
  result.ladderSections = sections;
  double f0 = 0, qu = 0;
  for (const SpicePoint& pt : result.points)
    f0 = std::max(f0, pt.ladder.f0), qu = std::max(qu, pt.ladder.qu);
  if (f0 >= kLadderF0Accuracy || qu >= kLadderQuAccuracy)
    result.notes.warnings.push_back("the line's ladder of " + std::to_string(sections) +
                                    " sections moves f0 by " + significantText(f0, kMessageDigits) +
                                    " and Qu by " + significantText(qu, kMessageDigits) +
                                    " (relative) from the line's");
}

SpicePoint pointAt(const ResonatorParams& p, const TankLosses& losses, std::string name,
                   const TankSetting& s) {
  SpicePoint pt;
  pt.name = std::move(name);
  pt.tank = s;
  pt.elements = tankElements(p, losses, s.cvPF, *s.f0MHz);
  pt.impedance = tankImpedance(p, losses, s.cvPF, *s.f0MHz);
  return pt;
}

void biasPoints(SpiceResult& result, const std::array<float, 3>& volts,
                const std::optional<std::array<double, 3>>& rsOfSetting = std::nullopt) {
  const ResonatorParams& p = result.params;
  const std::array<float, 3> cv = {p.Cv1, p.Cv2, p.Cv3};
  const EnterRun run = runEnter(p);
  if (run.failure) result.notes.failure = run.failure;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "bias point " + std::to_string(i + 1) + " at " +
                             shortestText(volts[i]) + " V: setting " + std::to_string(i + 1) +
                             " (" + settingName(i) + " = " + shortestText(cv[i]) + " pF)";
    const SettingOutcome& s = run.settings[i];
    if (!s.converged) {
      if (!run.failure) {
        result.notes.warnings.push_back(name +
                                        (s.reached ? " did not converge" : " was not reached"));
        result.notes.incomplete = true;
      }
      continue;
    }
    TankLosses losses = result.losses;
    if (rsOfSetting) losses.Rs = (*rsOfSetting)[static_cast<std::size_t>(i)];
    const TankSetting setting = tankSetting(p, losses, std::nullopt, cv[i], s.resonance.f);
    noteSetting(result.notes, name, setting, losses);
    if (!setting.f0MHz) continue;
    result.points.push_back(pointAt(p, losses, name, setting));
    result.points.back().volts = volts[i];
  }
}

}  // namespace

DiodeLimits ngspiceDiodeLimits(const JunctionModel& m) {
  return {.grading = m.m > kMostGrading, .potential = m.vj > 1 / kDepletionFactor};
}

JunctionModel ngspiceClamped(const JunctionModel& m) {
  return {m.cj0, std::min(m.vj, 1 / kDepletionFactor), std::min(m.m, kMostGrading)};
}

Complex branchImpedance(const BranchParts& b, double fMHz) {
  const double w = radiansPerSecond(fMHz);
  const double X = w * b.L * kHenryPerNanohenry - 1 / (w * b.C * kFaradPerPicofarad);
  return {b.RC + b.RL, X};
}

Complex ladderInputImpedance(const TankElements& e, Complex Zt, int sections) {
  const LineTotals line = lineTotals(e);
  const Complex halfSeries = line.Z / (2.0 * sections), shunt = line.Y / double(sections);
  const Chain half{1, halfSeries, 0, 1};
  const Chain section = half * Chain{1, 0, shunt, 1} * half;
  return power(section, sections).inputImpedance(Zt);
}

SpiceResult computeSpice(const ResonatorParams& params, const SpiceRequest& request,
                         const LossRequest& lossRequest, const VaractorCurve* table,
                         const std::array<float, 3>* tableVolts) {
  SpiceResult result;
  result.params = params;
  ResolvedLosses resolved = resolveLosses(params, lossRequest);
  result.losses = resolved.losses;
  result.lineFromMicrostrip = resolved.lineFromMicrostrip;
  result.notes = std::move(resolved.notes);
  if (result.notes.refused() || result.notes.failure) return result;
  result.line = lineForm(params, result.losses);
  if (const std::optional<std::string> problem = lineProblem(params, result.line)) {
    result.notes.refusal = *problem;
    return result;
  }

  const bool oneSetting = request.varactor.setting || request.varactor.cv;
  if (table && tableVolts && !oneSetting) {
    result.curve = std::make_shared<const VaractorCurve>(*table);
    const std::optional<FittedJunction> fit = fitJunction(table->table());
    result.behavioural = tableDiodeReason(fit);
    if (!result.behavioural) result.tableDiode = fit;
    biasPoints(result, *tableVolts, lossRequest.RsOfSetting);
    result.RsOfSetting = lossRequest.RsOfSetting;
  } else if (request.volts) {
    const std::array<float, 3>& v = *request.volts;
    result.junction = fitJunctionModel({v[0], v[1], v[2]}, {params.Cv1, params.Cv2, params.Cv3});
    if (!result.junction) {
      result.notes.refusal = noJunctionModel(v, {params.Cv1, params.Cv2, params.Cv3});
      return result;
    }
    result.behavioural = behaviouralReason(*result.junction, v);
    biasPoints(result, v);
  } else {
    const ChosenTank chosen = chooseTank(params, result.losses, request.varactor);
    addNotes(result.notes, chosen.notes);
    if (chosen.tank.f0MHz)
      result.points.push_back(pointAt(params, result.losses, chosen.name, chosen.tank));
  }
  if (result.line == SpiceLine::Ladder && !result.points.empty()) chooseLadder(result);
  return result;
}

SpiceResult computeOscillatorSpice(const ResonatorParams& params, const SpiceRequest& request,
                                   const LossRequest& losses, const DeviceRequest& device) {
  SpiceResult result = computeSpice(params, request, losses);
  if (result.notes.refused() || result.points.size() != 1) return result;
  SpicePoint& pt = result.points.front();
  OscillatorBench bench;
  bench.device = device;
  bench.setting = oscillatorSetting(params, result.losses, {device, {}}, pt.tank.cvPF,
                                    *pt.tank.f0MHz, pt.tank.qu);
  const OscillatorSetting& s = bench.setting;
  if (!s.foscMHz) {
    result.notes.failure =
        FailureReport{pt.name, "no oscillation within half of f0 below the tank's resonance"};
    result.points.clear();
    return result;
  }
  pt.elements = tankElements(params, result.losses, pt.tank.cvPF, *s.foscMHz);
  pt.impedance = tankImpedance(params, result.losses, pt.tank.cvPF, *s.foscMHz);
  // The charge that puts `volts` on the node's capacitance at fosc, half
  // the slope of its susceptance: dB/dw = 2 C at a parallel resonance.
  const double volts = s.steady ? spice::kKickFraction * s.steady->vnode : spice::kLosslessKickVolt;
  const Dual<Complex> Z = tankNodeImpedanceSlope(params, result.losses, pt.tank.cvPF, *s.foscMHz);
  const Complex dYdf = -Z.slope / (Z.value * Z.value);
  const double nodeFarad = std::abs(dYdf.imag()) / (2 * 2 * std::numbers::pi * tank::kHzPerMHz);
  bench.kickCoulomb = volts * nodeFarad;
  bench.kickVolt = volts;
  result.oscillator = bench;
  return result;
}

}  // namespace tunex
