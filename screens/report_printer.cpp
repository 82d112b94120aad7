#include "screens/report_printer.h"
// placeholder: to be implemented
namespace tunex {
NextStep ReportPrinter::printReport(const ResonatorParams&, const BandResult&, Printer&, const CalendarDate&) { return NextStep::LoopEntry; }
NextStep ReportPrinter::formFeed(Printer&) { return NextStep::Poll; }
}  // namespace tunex
