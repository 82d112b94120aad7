#include "core/sweep_run.h"

#include <cmath>
#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"

namespace tunex {

namespace {

std::string point(float v) { return shortestText(v); }

// The lossy tank at each converged point, and what it says.
void addLosses(SweepResult& result, const LossRequest& request) {
  const int total = result.range.points;
  int noResonance = 0, noQu = 0, unbounded = 0;
  for (const SweepPoint& pt : result.points) {
    stopIfAsked(result.range.stop);
    LossyPoint lp;
    if (pt.resonance.converged) {
      TankLosses losses = result.losses;
      if (result.range.curve && result.range.curve->table().hasRs)
        losses.Rs = result.range.curve->seriesResistance(pt.volts);
      lp = lossyPoint(result.params, losses, request.leeson, pt.Cv, pt.resonance.f);
      if (!lp.f0MHz)
        ++noResonance;
      else if (!lp.qu)
        ++noQu;
      // An estimate that overflowed is no figure to print.
      if (lp.phaseNoise100k && !std::isfinite(*lp.phaseNoise100k)) {
        lp.phaseNoise100k.reset();
        ++unbounded;
      }
    }
    if (lp.qu) {
      const double x = result.byVolts ? pt.volts : double{pt.Cv};
      QuSummary& q = result.qu;
      if (!q.min || *lp.qu < *q.min) q.min = lp.qu, q.minAt = x;
      if (!q.max || *lp.qu > *q.max) q.max = lp.qu, q.maxAt = x;
    }
    result.lossy.push_back(lp);
  }
  if (noResonance > 0) {
    result.notes.warnings.push_back(std::to_string(noResonance) + " of " + std::to_string(total) +
                                    " points have no resonance of the lossy tank near fres");
    result.notes.incomplete = true;
  }
  if (noQu > 0)
    result.notes.warnings.push_back(std::to_string(noQu) + " of " + std::to_string(total) +
                                    " points have no Qu: no loss reaches the loop there");
  if (unbounded > 0) {
    result.notes.warnings.push_back(
        std::to_string(unbounded) + " of " + std::to_string(total) +
        " points have a phase-noise estimate that is no finite number with the noise figure, "
        "signal power and flicker corner given");
    result.notes.incomplete = true;
  }
}

}  // namespace

std::string noJunctionModel(const std::array<float, 3>& volts, const std::array<float, 3>& cv) {
  return "no junction model C(V) = CJ0/(1+V/VJ)^M with CJ0, VJ, M > 0 passes through (V, Cv) = (" +
         point(volts[0]) + ", " + point(cv[0]) + "), (" + point(volts[1]) + ", " + point(cv[1]) +
         "), (" + point(volts[2]) + ", " + point(cv[2]) + ")";
}

SweepResult computeSweep(const ResonatorParams& params, const SweepRequest& request,
                         const LossRequest& losses, std::shared_ptr<const VaractorCurve> curve,
                         const std::array<double, 3>& curveVolts) {
  SweepResult result;
  result.params = params;
  if (losses.anyLoss()) {
    ResolvedLosses resolved = resolveLosses(params, losses);
    result.withLosses = true;
    result.losses = resolved.losses;
    result.lineFromMicrostrip = resolved.lineFromMicrostrip;
    result.leeson = losses.leeson;
    result.notes = std::move(resolved.notes);
    if (result.notes.refused() || result.notes.failure) return result;
  }
  result.byVolts = request.volts.has_value() || curve;
  SweepRange& range = result.range;
  range.points = request.points;
  range.stop = request.stop;
  range.cvFrom = request.cv ? request.cv->first : params.Cv1;
  range.cvTo = request.cv ? request.cv->second : params.Cv3;
  const std::array<float, 3> cv = {params.Cv1, params.Cv2, params.Cv3};
  for (int i = 0; i < 3; ++i) result.settingX[i] = cv[i];
  if (curve) {
    range.voltsFrom = request.vsweep ? request.vsweep->first : curve->lowestVolts();
    range.voltsTo = request.vsweep ? request.vsweep->second : curve->highestVolts();
    for (const double v : {range.voltsFrom, range.voltsTo})
      if (curve->voltageProblem(v)) {
        result.notes.refusal = "the sweep's voltage " + point(static_cast<float>(v)) +
                               " V is outside the varactor's table (" +
                               point(static_cast<float>(curve->lowestVolts())) + " to " +
                               point(static_cast<float>(curve->highestVolts())) + " V)";
        return result;
      }
    range.curve = std::move(curve);
    for (int i = 0; i < 3; ++i) result.settingX[i] = curveVolts[i];
  } else if (request.volts) {
    const std::array<float, 3>& v = *request.volts;
    range.model = fitJunctionModel({v[0], v[1], v[2]}, {cv[0], cv[1], cv[2]});
    if (!range.model) {
      result.notes.refusal = noJunctionModel(v, cv);
      return result;
    }
    range.voltsFrom = v[0];
    range.voltsTo = v[2];
    for (int i = 0; i < 3; ++i) result.settingX[i] = v[i];
  }

  try {
    sweepTuning(params, range, result.points);
  } catch (const Failure& f) {
    // The failing point is the one after those kept.
    const std::size_t k = result.points.size();
    const float failingCv = range.cvAt(int(k));
    result.notes.failure =
        reportFailure("sweep point " + std::to_string(k + 1) + " of " +
                          std::to_string(range.points) + " (Cv " + point(failingCv) + " pF)",
                      f);
  }
  result.summary = summarizeSweep(result.points, result.byVolts);
  result.enter = runEnter(params);
  if (result.summary.notConverged > 0) {
    result.notes.warnings.push_back(std::to_string(result.summary.notConverged) + " of " +
                                    std::to_string(range.points) + " points did not converge");
    result.notes.incomplete = true;
  }
  if (result.withLosses) addLosses(result, losses);
  return result;
}

}  // namespace tunex
