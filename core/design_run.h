#pragma once
// The design of the command line as data: the search on the loaded record
// and what it tells, a refusal or a target missed, in the batch modes' one
// form.

#include "core/batch_result.h"
#include "core/design_search.h"
#include "core/resonator_params.h"

namespace tunex {

struct DesignRun {
  DesignRequest request;  // as searched: its start is the loaded record
  DesignResult result;
  // refusal: a request the search cannot take (status 2); warnings and
  // incomplete: no answer (status 1), with the nearest band reached.
  BatchNotes notes;
};

DesignRun computeDesign(const ResonatorParams& params, DesignRequest request);

}  // namespace tunex
