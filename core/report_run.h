#pragma once
// The report of the command line: one Enter run on the record, as data.

#include "core/batch_result.h"
#include "core/enter_run.h"
#include "core/resonator_params.h"

namespace tunex {

struct ReportResult {
  ResonatorParams params;
  EnterRun run;
  BatchNotes notes;
};

ReportResult computeReport(const ResonatorParams& params);

}  // namespace tunex
