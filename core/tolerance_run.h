#pragma once
// The tolerance spread of the command line as data: the samples on the
// loaded record and what they tell in the batch modes' one form.

#include "core/batch_result.h"
#include "core/resonator_params.h"
#include "core/tolerance_spread.h"

namespace tunex {

struct ToleranceRun {
  ToleranceRequest request;  // as run: its nominal circuit is the loaded record
  ToleranceResult result;
  // refusal: a request that cannot run (status 2); failure or incomplete:
  // the nominal circuit fails or does not converge (status 1). Samples that
  // do not converge are results, counted in result.failed.
  BatchNotes notes;
};

// The rows go to sink, if given, in sample order while the samples run.
ToleranceRun computeTolerance(const ResonatorParams& params, ToleranceRequest request,
                              const SampleSink& sink = {});

}  // namespace tunex
