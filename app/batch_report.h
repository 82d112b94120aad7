#pragma once
// The batch report: read a data file as start-up does (with the --set
// values applied), run the resonance calculation once, and print the report,
// or its results as one JSON object, to a stream. Messages go to a second stream, one line
// each. Opens no window and reads no keys.

#include <filesystem>
#include <ostream>
#include <vector>

#include "app/command_line.h"
#include "display/calendar_date.h"

namespace tunex {

// Exit statuses of a batch run.
inline constexpr int kBatchDone = 0;
inline constexpr int kBatchFailed = 1;  // the calculation failed or did not converge

struct BatchReportOptions {
  std::vector<ParamSetting> sets;
  bool json = false;
};

int runBatchReport(const std::filesystem::path& dataFile, std::ostream& out, std::ostream& err,
                   const CalendarDate& date, const BatchReportOptions& options = {});

}  // namespace tunex
