#include "screens/report_printer.h"

#include <cstdio>
#include <string>

#include "display/printer.h"

namespace tunex {

namespace {

// The report is 33 lines without a closing form feed, so that two reports
// fit on one A4 sheet; F6 ejects the sheet.
constexpr int kIndentColumn = 10;  // print column of the title and its rule
constexpr const char* kTitle = "VCO resonator circuit calculation                  ";
constexpr const char* kTitleRule = "---------------------------------";
constexpr const char* kTitleMark = " /QZ";
constexpr const char* kConstantsHeading = " Constants:";
constexpr const char* kResultsHeading = " Results:";
constexpr const char* kColumnHeads =
    "       Cv           Cp           Xp          fres          fb          %";
constexpr const char* kClosingRule = "                                 --------";

constexpr const char* kLine1 =
    "         C1 =#####.# pf            L1 =#####.# nH           Zo =####.# ohm ";
constexpr const char* kLine2 =
    "         C2 =#####.# pf            L2 =#####.# nH     s/lambda =  ##.####  ";
constexpr const char* kLine3 =
    "         C3 =#####.# pf            L3 =#####.# nH           fo =####.# MHz ";
constexpr const char* kLineS =
    "         Cs =#####.# pf            Ls =#####.# nH                          ";
constexpr const char* kLineT =
    "         Ct =#####.# pf            Lt =#####.# nH                          ";
constexpr const char* kLineV =
    "                                   Lv =#####.# nH                          ";
// One varactor setting: Cv, Cp, Xp, fres.
constexpr const char* kSettingLine = "  #####.# pf   #####.# pf   #####.# ohm  #####.## MHz";
// A part of the band between the two settings it separates: MHz and per cent.
constexpr const char* kBandLine =
    "                                                     #####.## MHz ###.# %";
constexpr const char* kTotalLine =
    "         Total frequency band:                       #####.## MHz ###.# %";
// Printed with the centre frequency alone, so the line ends after " MHz ".
constexpr const char* kCenterLine =
    "         Center frequency:                           #####.## MHz ###.# %";

constexpr const char* kFormFeed = "\x0c";

void emptyLines(Printer& printer, int count) {
  for (int i = 0; i < count; ++i) printer.endLine();
}

void textLine(Printer& printer, const char* text) {
  printer.printText(text);
  printer.endLine();
}

void templateLine(Printer& printer, const char* tmpl, std::initializer_list<float> values) {
  printer.printUsing(tmpl, values);
  printer.endLine();
}

std::string dateText(const CalendarDate& d) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

}  // namespace

NextStep ReportPrinter::printReport(const ResonatorParams& p, const BandResult& band,
                                    Printer& printer, const CalendarDate& today) {
  emptyLines(printer, 1);

  printer.tab(kIndentColumn);
  printer.printText(kTitle);
  printer.printText(dateText(today));
  printer.printText(kTitleMark);
  printer.endLine();

  printer.tab(kIndentColumn);
  textLine(printer, kTitleRule);
  emptyLines(printer, 2);

  textLine(printer, kConstantsHeading);
  emptyLines(printer, 1);
  templateLine(printer, kLine1, {p.C1, p.L1, p.Zo});
  templateLine(printer, kLine2, {p.C2, p.L2, p.sLambda});
  templateLine(printer, kLine3, {p.C3, p.L3, p.fo});
  templateLine(printer, kLineS, {p.Cs, p.Ls});
  templateLine(printer, kLineT, {p.Ct, p.Lt});
  templateLine(printer, kLineV, {p.Lv});
  emptyLines(printer, 1);

  // From the high end of the tuning voltage down, each band part between
  // the two settings whose difference it is.
  textLine(printer, kResultsHeading);
  emptyLines(printer, 1);
  textLine(printer, kColumnHeads);
  emptyLines(printer, 1);
  templateLine(printer, kSettingLine, {p.Cv3, band.Cp[2], band.Xp[2], band.fres[2]});
  templateLine(printer, kBandLine, {band.upper, band.upperPct});
  templateLine(printer, kSettingLine, {p.Cv2, band.Cp[1], band.Xp[1], band.fres[1]});
  templateLine(printer, kBandLine, {band.lower, band.lowerPct});
  templateLine(printer, kSettingLine, {p.Cv1, band.Cp[0], band.Xp[0], band.fres[0]});
  emptyLines(printer, 2);
  templateLine(printer, kTotalLine, {band.total, band.totalPct});
  emptyLines(printer, 1);
  templateLine(printer, kCenterLine, {band.center});
  emptyLines(printer, 2);
  textLine(printer, kClosingRule);
  emptyLines(printer, 2);
  return NextStep::LoopEntry;
}

NextStep ReportPrinter::formFeed(Printer& printer) {
  printer.printText(kFormFeed);
  printer.endLine();
  return NextStep::Poll;
}

}  // namespace tunex
