#pragma once
// The 33-line printed report of the constants and the last results, and the
// form feed that ejects the sheet. Shows nothing on the screen.

#include "core/band_result.h"
#include "core/next_step.h"
#include "core/resonator_params.h"
#include "display/calendar_date.h"

namespace tunex {

class Printer;

class ReportPrinter {
 public:
  static NextStep printReport(const ResonatorParams& p, const BandResult& band, Printer& printer,
                              const CalendarDate& today);
  static NextStep formFeed(Printer& printer);
};

}  // namespace tunex
