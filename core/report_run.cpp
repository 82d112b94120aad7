#include "core/report_run.h"

#include <string>

namespace tunex {

ReportResult computeReport(const ResonatorParams& params) {
  ReportResult result{params, runEnter(params), {}};
  result.notes.failure = result.run.failure;
  if (const int setting = result.run.unconvergedSetting()) {
    result.notes.warnings.push_back("setting " + std::to_string(setting) + " (" +
                                    settingName(setting - 1) + ") did not converge");
    result.notes.incomplete = true;
  }
  return result;
}

}  // namespace tunex
