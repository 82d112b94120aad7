#include "core/sweep_run.h"

#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"

namespace tunex {

namespace {

std::string point(float v) { return shortestText(v); }

}  // namespace

SweepResult computeSweep(const ResonatorParams& params, const SweepRequest& request) {
  SweepResult result;
  result.params = params;
  result.byVolts = request.volts.has_value();
  SweepRange& range = result.range;
  range.points = request.points;
  range.cvFrom = request.cv ? request.cv->first : params.Cv1;
  range.cvTo = request.cv ? request.cv->second : params.Cv3;
  const std::array<float, 3> cv = {params.Cv1, params.Cv2, params.Cv3};
  for (int i = 0; i < 3; ++i) result.settingX[i] = cv[i];
  if (request.volts) {
    const std::array<float, 3>& v = *request.volts;
    range.model = fitJunctionModel({v[0], v[1], v[2]}, {cv[0], cv[1], cv[2]});
    if (!range.model) {
      result.notes.refusal =
          "no junction model C(V) = CJ0/(1+V/VJ)^M with CJ0, VJ, M > 0 passes "
          "through (V, Cv) = (" +
          point(v[0]) + ", " + point(cv[0]) + "), (" + point(v[1]) + ", " + point(cv[1]) + "), (" +
          point(v[2]) + ", " + point(cv[2]) + ")";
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
  return result;
}

}  // namespace tunex
