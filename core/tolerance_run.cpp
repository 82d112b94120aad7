#include "core/tolerance_run.h"

#include <string>
#include <utility>

#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip.h"
#include "core/tuning_solver.h"

namespace tunex {

ToleranceRun computeTolerance(const ResonatorParams& params, ToleranceRequest request,
                              const SampleSink& sink) {
  request.nominal = params;
  ToleranceRun run{request, runTolerance(request, sink), {}};
  const ToleranceResult& r = run.result;
  if (r.problem) {
    run.notes.problem = r.problem;
    return run;
  }
  // The nominal band is the record's; the samples' line is the panel's,
  // which may differ from it in the last digits.
  if (r.boardDrawn) {
    ResonatorParams panel = params;
    try {
      recomputeLineFromBoard(panel);
      if (panel.Zo != params.Zo || panel.sLambda != params.sLambda)
        run.notes.warnings.push_back(
            "the samples' line is the microstrip panel's, Zo = " + shortestText(panel.Zo) +
            " ohm and sLambda = " + shortestText(panel.sLambda) + " on the nominal board; the " +
            "nominal band is the record's, Zo = " + shortestText(params.Zo) +
            " ohm and sLambda = " + shortestText(params.sLambda));
    } catch (const Failure&) {
    }
  }
  if (r.nominal.failure) {
    run.notes.failure = FailureReport{"the nominal circuit, " + r.nominal.failure->context,
                                      r.nominal.failure->operation};
  } else if (const int setting = r.nominal.unconvergedSetting()) {
    run.notes.warnings.push_back("the nominal circuit does not converge at " +
                                 std::string(settingName(setting - 1)) + " within " +
                                 std::to_string(TuningSolver::kStepLimit) + " steps");
    run.notes.incomplete = true;
  }
  return run;
}

}  // namespace tunex
