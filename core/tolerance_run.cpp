#include "core/tolerance_run.h"

#include <string>
#include <utility>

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
