#include "core/temperature.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/board_line.h"
#include "core/circuit_constants.h"
#include "core/enter_run.h"
#include "core/lossy_tank.h"
#include "core/tank_losses.h"
#include "core/tuning_solver.h"
#include "core/varactor_table.h"

namespace tunex {

namespace {

// kHz per MHz, and the ppm of a relative change.
constexpr double kKHzPerMHz = 1e3, kPpmPerUnit = 1e6;

// The tuning voltage is refined until the frequency it gives is this close
// to the target (relative), or the voltages bracketing it are adjacent.
constexpr double kTuningTolerance = 1e-13;
constexpr int kMostTuningSteps = 200;

constexpr ParamField kFixedCapacitors[] = {&ResonatorParams::C1, &ResonatorParams::C2,
                                           &ResonatorParams::C3, &ResonatorParams::Cs,
                                           &ResonatorParams::Ct};
constexpr ParamField kInductors[] = {&ResonatorParams::L1, &ResonatorParams::L2,
                                     &ResonatorParams::L3, &ResonatorParams::Ls,
                                     &ResonatorParams::Lt, &ResonatorParams::Lv};

float scaled(float value, double factor) { return static_cast<float>(double{value} * factor); }

// The varactor's tc at a voltage: the table's where it has the column.
double varactorTc(const TemperatureRequest& r, double volts) {
  if (r.varactor)
    if (const auto tc = r.varactor->curve->temperatureCoefficient(volts)) return *tc;
  return r.tc.Cv;
}

double varactorAt(const TemperatureRequest& r, double volts, double tempC) {
  return r.varactor->curve->capacitance(volts) * temperatureFactor(varactorTc(r, volts), tempC);
}

// The lossless root for the varactor Cv, from the Enter iteration when no
// frequency near it is known.
std::optional<double> resonanceFor(const ResonatorParams& p, double Cv,
                                   std::optional<double> nearMHz) {
  if (!nearMHz) {
    const Resonance r = findResonance(p, static_cast<float>(Cv), circuit::kStartFrequency);
    if (!r.converged) return std::nullopt;
    nearMHz = r.f;
  }
  return losslessResonance(p, Cv, *nearMHz);
}

// The voltage of the table at which the circuit resonates at target (MHz),
// by regula falsi with the Illinois halving (Dowell and Jarratt, BIT 11
// (1971) 168) between the table's ends, each frequency refined from the one
// the bracket's straight line expects there. None where the ends do not
// bracket the target.
// The resonances at the table's two ends, from which each search starts.
struct TableEnds {
  std::optional<double> lowest, highest;  // MHz, at the lowest and the highest voltage
};

TableEnds tableEnds(const TemperatureRequest& r, const ResonatorParams& p, double tempC) {
  const VaractorCurve& curve = *r.varactor->curve;
  return {resonanceFor(p, varactorAt(r, curve.lowestVolts(), tempC), std::nullopt),
          resonanceFor(p, varactorAt(r, curve.highestVolts(), tempC), std::nullopt)};
}

std::optional<double> tuningVoltage(const TemperatureRequest& r, const ResonatorParams& p,
                                    double tempC, const TableEnds& ends, double target) {
  const VaractorCurve& curve = *r.varactor->curve;
  double a = curve.lowestVolts(), b = curve.highestVolts();
  if (!ends.lowest || !ends.highest) return std::nullopt;
  double freqA = *ends.lowest, freqB = *ends.highest, ga = freqA - target, gb = freqB - target;
  if (ga == 0) return a;
  if (gb == 0) return b;
  if ((ga < 0) == (gb < 0)) return std::nullopt;
  int side = 0;
  double c = a;
  for (int step = 0; step < kMostTuningSteps; ++step) {
    const double share = ga / (ga - gb);
    c = a + (b - a) * share;
    if (!(c > a && c < b)) c = a + (b - a) / 2;
    const std::optional<double> fc =
        resonanceFor(p, varactorAt(r, c, tempC), freqA + (freqB - freqA) * share);
    if (!fc) return std::nullopt;
    const double gc = *fc - target;
    if (std::fabs(gc) <= kTuningTolerance * target || c == a || c == b) return c;
    if ((gc < 0) == (ga < 0)) {
      a = c, ga = gc, freqA = *fc;
      if (side == 1) gb /= 2;
      side = 1;
    } else {
      b = c, gb = gc, freqB = *fc;
      if (side == -1) ga /= 2;
      side = -1;
    }
    if (std::nextafter(a, b) >= b) return c;
  }
  return c;
}

std::optional<TemperatureProblem> tcProblem(TemperatureInput input, double tc, double tmin,
                                            double tmax) {
  if (!(std::fabs(tc) <= kMaxTcPpm))
    return TemperatureProblem{input, TemperatureRule::TcOutOfRange, tc, 0};
  for (const double T : {tmin, tmax})
    if (!(temperatureFactor(tc, T) > 0))
      return TemperatureProblem{input, TemperatureRule::FactorNotPositive, tc, T};
  return std::nullopt;
}

}  // namespace

double temperatureFactor(double tcPpm, double tempC) {
  return 1 + tcPpm * kPerPpm * (tempC - kReferenceTemperature);
}

namespace {

std::optional<TemperatureProblem> outsideTemperatures(double tempC) {
  if (!(tempC >= kLowestTemperature && tempC <= kHighestTemperature))
    return TemperatureProblem{TemperatureInput::Range, TemperatureRule::OutsideTemperatures, tempC,
                              0};
  return std::nullopt;
}

// The parts' rules over the request's temperatures, once they are known to
// be a range the run may take.
std::optional<TemperatureProblem> partsProblem(const TemperatureRequest& r) {
  const std::pair<TemperatureInput, double> given[] = {{TemperatureInput::TcC, r.tc.C},
                                                       {TemperatureInput::TcL, r.tc.L},
                                                       {TemperatureInput::TcCv, r.tc.Cv},
                                                       {TemperatureInput::TcEr, r.tc.Er}};
  for (const auto& [input, tc] : given)
    if (auto problem = tcProblem(input, tc, r.tmin, r.tmax)) return problem;
  if (r.varactor) {
    const VaractorCurve& curve = *r.varactor->curve;
    // The cubic through tc never leaves its points' range, so they bound it.
    for (const VaractorPoint& p : curve.table().points)
      if (p.tc)
        if (auto problem = tcProblem(TemperatureInput::TableTc, *p.tc, r.tmin, r.tmax))
          return problem;
    for (int i = 0; i < 3; ++i)
      if (curve.voltageProblem(r.varactor->volts[i]))
        return TemperatureProblem{TemperatureInput::TuningVolts,
                                  TemperatureRule::VoltageOutsideTable, r.varactor->volts[i],
                                  double(i + 1)};
  }
  if (r.tc.Er != 0 && !lineDescribedByBoard(r.params))
    return TemperatureProblem{TemperatureInput::TcEr, TemperatureRule::ErWithoutBoard, r.tc.Er, 0};
  if (r.require && !(r.require->flo > 0 && r.require->flo < r.require->fhi))
    return TemperatureProblem{TemperatureInput::Channel, TemperatureRule::ChannelNotIncreasing,
                              r.require->flo, r.require->fhi};
  return std::nullopt;
}

}  // namespace

std::optional<TemperatureProblem> temperatureProblem(const TemperatureRequest& r) {
  for (const double T : {r.tmin, r.tmax})
    if (auto problem = outsideTemperatures(T)) return problem;
  if (!(r.tmin < r.tmax))
    return TemperatureProblem{TemperatureInput::Range, TemperatureRule::RangeNotIncreasing, r.tmin,
                              r.tmax};
  return partsProblem(r);
}

std::optional<TemperatureProblem> temperatureProblemAt(const TemperatureRequest& request,
                                                       double tempC) {
  if (auto problem = outsideTemperatures(tempC)) return problem;
  TemperatureRequest one = request;
  one.tmin = one.tmax = tempC;
  return partsProblem(one);
}

CircuitAtTemperature circuitAt(const TemperatureRequest& r, double tempC) {
  CircuitAtTemperature c;
  ResonatorParams& p = c.params;
  p = r.params;
  const double fC = temperatureFactor(r.tc.C, tempC), fL = temperatureFactor(r.tc.L, tempC);
  for (const ParamField f : kFixedCapacitors) p.*f = scaled(p.*f, fC);
  for (const ParamField f : kInductors) p.*f = scaled(p.*f, fL);
  if (r.tc.Er != 0) {
    const float Er = scaled(r.params.Er, temperatureFactor(r.tc.Er, tempC));
    const BoardLine reference = boardLineWith(r.params, r.params.Er);
    const BoardLine moved = boardLineWith(r.params, Er);
    p.Er = Er;
    p.Zo = scaled(r.params.Zo, double{moved.Zo} / reference.Zo);
    if (reference.sLambda != 0)
      p.sLambda = scaled(r.params.sLambda, double{moved.sLambda} / reference.sLambda);
  }
  const std::array<float, 3> record = {r.params.Cv1, r.params.Cv2, r.params.Cv3};
  for (int i = 0; i < 3; ++i)
    c.Cv[i] = r.varactor ? varactorAt(r, r.varactor->volts[i], tempC)
                         : record[i] * temperatureFactor(r.tc.Cv, tempC);
  p.Cv1 = static_cast<float>(c.Cv[0]);
  p.Cv2 = static_cast<float>(c.Cv[1]);
  p.Cv3 = static_cast<float>(c.Cv[2]);
  return c;
}

std::optional<double> losslessResonance(const ResonatorParams& p, double Cv, double nearMHz) {
  const std::optional<LossyResonance> r = lossyResonance(p, TankLosses{}, Cv, nearMHz);
  if (!r) return std::nullopt;
  return r->f0MHz;
}

BandAtTemperature bandAt(const TemperatureRequest& request, double tempC) {
  return bandOf(circuitAt(request, tempC));
}

BandAtTemperature bandOf(const CircuitAtTemperature& c) {
  const EnterRun enter = runEnter(c.params);
  BandAtTemperature band;
  band.failure = enter.failure;
  for (int i = 0; i < 3; ++i) {
    const SettingOutcome& s = enter.settings[i];
    if (s.converged) band.fres[i] = losslessResonance(c.params, c.Cv[i], s.resonance.f);
  }
  return band;
}

TemperatureRun runTemperature(const TemperatureRequest& r) {
  TemperatureRun run;
  run.boardLine = lineDescribedByBoard(r.params);
  if (r.varactor && r.varactor->curve->table().hasTc && r.tc.Cv != 0)
    run.warnings.push_back({TemperatureWarningKind::TableTcOverridesCv, kReferenceTemperature});

  std::vector<double> temps = {r.tmin, kReferenceTemperature, r.tmax};
  std::sort(temps.begin(), temps.end());
  temps.erase(std::unique(temps.begin(), temps.end()), temps.end());
  for (const double T : temps) {
    TemperaturePoint point;
    point.tempC = T;
    BandAtTemperature band = bandAt(r, T);
    if (band.failure && !run.failure) run.failure = std::move(band.failure);
    point.fres = band.fres;
    for (const std::optional<double>& f : point.fres)
      if (!f) run.incomplete = true;
    const std::optional<double>&f1 = point.fres[0], &f3 = point.fres[2];
    if (f1 && f3) {
      point.center = (*f3 + *f1) / 2;
      point.total = *f3 - *f1;
    }
    bool reached = true;
    if (r.require && r.varactor) {
      const ResonatorParams scaledParts = circuitAt(r, T).params;
      const TableEnds ends = tableEnds(r, scaledParts, T);
      point.voltsFlo = tuningVoltage(r, scaledParts, T, ends, r.require->flo);
      point.voltsFhi = tuningVoltage(r, scaledParts, T, ends, r.require->fhi);
      const VaractorCurve& curve = *r.varactor->curve;
      if (point.voltsFlo)
        point.headroomBelow = *point.voltsFlo - curve.lowestVolts();
      else
        run.warnings.push_back({TemperatureWarningKind::FloOutsideTable, T});
      if (point.voltsFhi)
        point.headroomAbove = curve.highestVolts() - *point.voltsFhi;
      else
        run.warnings.push_back({TemperatureWarningKind::FhiOutsideTable, T});
      reached = point.voltsFlo && point.voltsFhi;
    }
    if (r.require && f1 && f3) {
      point.marginMHz = {r.require->flo - std::min(*f1, *f3), std::max(*f1, *f3) - r.require->fhi};
      point.covers = (*point.marginMHz)[0] >= 0 && (*point.marginMHz)[1] >= 0;
      if (point.covers && reached) run.coveredAt.push_back(T);
    }
    run.points.push_back(point);
  }

  auto at = [&](double T) -> const TemperaturePoint& {
    return *std::find_if(run.points.begin(), run.points.end(),
                         [T](const TemperaturePoint& p) { return p.tempC == T; });
  };
  const TemperaturePoint &low = at(r.tmin), &high = at(r.tmax),
                         &reference = at(kReferenceTemperature);
  for (int i = 0; i < 3; ++i) {
    if (!low.fres[i] || !high.fres[i] || !reference.fres[i]) continue;
    const double perDegree = (*high.fres[i] - *low.fres[i]) / (r.tmax - r.tmin);
    run.driftPpmPerC[i] = perDegree / *reference.fres[i] * kPpmPerUnit;
    run.driftKHzPerC[i] = perDegree * kKHzPerMHz;
  }
  return run;
}

}  // namespace tunex
