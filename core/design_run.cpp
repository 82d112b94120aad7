#include "core/design_run.h"

#include <limits>
#include <string>

#include "core/param_fields.h"

namespace tunex {

DesignRun computeDesign(const ResonatorParams& params, DesignRequest request) {
  request.start = params;
  DesignRun run{request, designValues(request), {}};
  DesignResult& r = run.result;
  // Without a search the values stay where they started: what is shown is
  // the start record and its Enter run.
  if (r.outcome == DesignOutcome::StartFails) {
    r.params = request.start;
    r.check.run = runEnter(request.start);
    r.check.worstError = std::numeric_limits<double>::infinity();
    for (const std::string& name : request.vary)
      for (const NamedField& f : kParamFields)
        if (f.name == name)
          r.varied.push_back({f.name, f.field, request.start.*f.field, request.start.*f.field});
  }
  switch (designExitStatus(r.outcome)) {
    case ExitStatus::Usage: run.notes.problem = r.problem; break;
    case ExitStatus::Failed:
      run.notes.warnings.push_back(r.message);
      run.notes.incomplete = true;
      break;
    default: break;
  }
  for (const std::string& warning : r.warnings) run.notes.warnings.push_back(warning);
  // The standard values are an extra: a circuit they do not tune is said,
  // but the design itself stands.
  if (r.snapped && !r.snapped->check.run.bandComputed)
    run.notes.warnings.push_back("the " + std::string(standardSeriesName(r.snapped->series)) +
                                 " values give a circuit whose Enter run does not converge");
  return run;
}

}  // namespace tunex
