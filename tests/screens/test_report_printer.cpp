#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"
#include "display/printer.h"
#include "screens/report_printer.h"

namespace tunex {
namespace {

// Keeps every byte the printer sends, in order.
class RecordingDevice : public PrinterDevice {
 public:
  void open() override { ++opens; }
  void write(std::string_view b) override { bytes.append(b); }
  std::string bytes;
  int opens = 0;
};

// Accepts a number of writes, then reports the printer off line.
class FailingDevice : public PrinterDevice {
 public:
  explicit FailingDevice(int goodWrites) : goodWrites_(goodWrites) {}
  void open() override {}
  void write(std::string_view b) override {
    if (goodWrites_-- <= 0) fail(FailureCode::DeviceTimeout);
    bytes.append(b);
  }
  std::string bytes;

 private:
  int goodWrites_;
};

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
  return lines;
}

ResonatorParams sampleCircuit() {
  ResonatorParams p;
  p.C1 = 10, p.L1 = 22.5f, p.Zo = 50;
  p.C2 = 1.5f, p.L2 = 6.8f, p.sLambda = 0.25f;
  p.C3 = 3.3f, p.L3 = 12, p.fo = 433.92f;
  p.Cs = 4.7f, p.Ls = 8.2f;
  p.Ct = 2.2f, p.Lt = 15;
  p.Lv = 1.2f;
  p.Cv1 = 20, p.Cv2 = 10, p.Cv3 = 5.6f;
  // Microstrip data never appear in the report.
  p.Er = 4.5f, p.h = 1.6f, p.t = 35, p.w = 2.9f, p.l = 10;
  return p;
}

BandResult sampleBand() {
  BandResult b;
  b.fres = {104.32f, 109.6f, 114.08f};
  b.Cp = {18.5f, 9.2f, 5.1f};
  b.Xp = {-82.5f, -158.3f, -273.4f};
  b.center = 109.2f, b.total = 9.76f, b.totalPct = 8.9f;
  b.upper = 4.48f, b.upperPct = 4.1f, b.lower = 5.28f, b.lowerPct = 4.8f;
  return b;
}

const std::string kBandIndent(53, ' ');

const std::vector<std::string> kSampleReport = {
    "",
    "         VCO resonator circuit calculation                  2026-12-22 /QZ",
    "         ---------------------------------",
    "",
    "",
    " Constants:",
    "",
    "         C1 =   10.0 pf            L1 =   22.5 nH           Zo =  50.0 ohm ",
    "         C2 =    1.5 pf            L2 =    6.8 nH     s/lambda =   0.2500  ",
    "         C3 =    3.3 pf            L3 =   12.0 nH           fo = 433.9 MHz ",
    "         Cs =    4.7 pf            Ls =    8.2 nH                          ",
    "         Ct =    2.2 pf            Lt =   15.0 nH                          ",
    "                                   Lv =    1.2 nH                          ",
    "",
    " Results:",
    "",
    "       Cv           Cp           Xp          fres          fb          %",
    "",
    "      5.6 pf       5.1 pf    -273.4 ohm    114.08 MHz",
    kBandIndent + "    4.48 MHz   4.1 %",
    "     10.0 pf       9.2 pf    -158.3 ohm    109.60 MHz",
    kBandIndent + "    5.28 MHz   4.8 %",
    "     20.0 pf      18.5 pf     -82.5 ohm    104.32 MHz",
    "",
    "",
    "         Total frequency band:                           9.76 MHz   8.9 %",
    "",
    "         Center frequency:                             109.20 MHz ",
    "",
    "",
    "                                 --------",
    "",
    "",
};

constexpr CalendarDate kToday{2026, 12, 22};

TEST(ReportPrinter, PrintsTheConstantsAndResultsLineForLine) {
  RecordingDevice device;
  Printer printer(device);
  EXPECT_EQ(ReportPrinter::printReport(sampleCircuit(), sampleBand(), printer, kToday),
            NextStep::LoopEntry);
  EXPECT_EQ(splitLines(device.bytes), kSampleReport);
  EXPECT_EQ(device.bytes.find('\x0c'), std::string::npos) << "a report ends without form feed";
  for (const std::string& line : splitLines(device.bytes)) EXPECT_LE(line.size(), 75u) << line;
}

TEST(ReportPrinter, CenterLineEndsAfterMhzWithoutPerCentField) {
  RecordingDevice device;
  Printer printer(device);
  ReportPrinter::printReport(sampleCircuit(), sampleBand(), printer, kToday);
  const std::string center = splitLines(device.bytes).at(27);
  EXPECT_EQ(center.substr(center.size() - 11), "109.20 MHz ");
  EXPECT_EQ(center.find('%'), std::string::npos);
}

TEST(ReportPrinter, BeforeAnyCalculationOnlyTheVaractorColumnHoldsValues) {
  RecordingDevice device;
  Printer printer(device);
  ReportPrinter::printReport(sampleCircuit(), BandResult{}, printer, kToday);
  const std::vector<std::string> lines = splitLines(device.bytes);
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[18], "      5.6 pf       0.0 pf       0.0 ohm      0.00 MHz");
  EXPECT_EQ(lines[19], kBandIndent + "    0.00 MHz   0.0 %");
  EXPECT_EQ(lines[20], "     10.0 pf       0.0 pf       0.0 ohm      0.00 MHz");
  EXPECT_EQ(lines[21], kBandIndent + "    0.00 MHz   0.0 %");
  EXPECT_EQ(lines[22], "     20.0 pf       0.0 pf       0.0 ohm      0.00 MHz");
  EXPECT_EQ(lines[25], "         Total frequency band:                           0.00 MHz   0.0 %");
  EXPECT_EQ(lines[27], "         Center frequency:                               0.00 MHz ");
}

TEST(ReportPrinter, TwoReportsInARowFollowEachOtherOnTheSameSheet) {
  RecordingDevice device;
  Printer printer(device);
  ReportPrinter::printReport(sampleCircuit(), sampleBand(), printer, kToday);
  ReportPrinter::printReport(sampleCircuit(), sampleBand(), printer, kToday);
  const std::vector<std::string> lines = splitLines(device.bytes);
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 33, lines.end()), kSampleReport);
  EXPECT_EQ(device.opens, 1);
}

TEST(ReportPrinter, TitleCarriesTheDateAsYearMonthDayZeroPadded) {
  struct Case {
    CalendarDate date;
    const char* text;
  };
  const Case cases[] = {
      {{2024, 3, 7}, "2024-03-07"},
      {{2027, 1, 5}, "2027-01-05"},
      {{2026, 12, 31}, "2026-12-31"},
      {{999, 10, 10}, "0999-10-10"},
  };
  for (const Case& c : cases) {
    RecordingDevice device;
    Printer printer(device);
    ReportPrinter::printReport(ResonatorParams{}, BandResult{}, printer, c.date);
    const std::string title = splitLines(device.bytes).at(1);
    EXPECT_EQ(title, std::string("         VCO resonator circuit calculation                  ") +
                         c.text + " /QZ");
    EXPECT_EQ(title.size(), 74u);
  }
}

// A value too wide for its field widens its line with the overflow forms;
// past 80 characters the printer ends the line itself and the rest follows
// on the next printer line.
TEST(ReportPrinter, OverflowingConstantsWidenTheirLinesUpToThePrinterLineWidth) {
  struct Case {
    const char* name;
    float C1, L1, Zo;
    std::vector<std::string> lines;  // what stands where line 8 stood
  };
  const Case cases[] = {
      {"one digit too many",
       1000000,
       22.5f,
       50,
       {"         C1 =%1000000.0 pf            L1 =   22.5 nH           Zo =  50.0 ohm "}},
      {"exponent forms past the line width",
       1e9f,
       1e9f,
       1e9f,
       {"         C1 =% 1000.0E+06 pf            L1 =% 1000.0E+06 nH           Zo =% 100.",
        "0E+07 ohm "}},
  };
  for (const Case& c : cases) {
    ResonatorParams p = sampleCircuit();
    p.C1 = c.C1, p.L1 = c.L1, p.Zo = c.Zo;
    RecordingDevice device;
    Printer printer(device);
    ReportPrinter::printReport(p, sampleBand(), printer, kToday);
    std::vector<std::string> expected = kSampleReport;
    expected.erase(expected.begin() + 7);
    expected.insert(expected.begin() + 7, c.lines.begin(), c.lines.end());
    EXPECT_EQ(splitLines(device.bytes), expected) << c.name;
  }
}

TEST(ReportPrinter, FormFeedSendsExactlyFormFeedCarriageReturnLineFeed) {
  RecordingDevice device;
  Printer printer(device);
  EXPECT_EQ(ReportPrinter::formFeed(printer), NextStep::Poll);
  EXPECT_EQ(device.bytes, "\x0c\r\n");
}

TEST(ReportPrinter, PrinterFailureAbandonsTheReportAndKeepsWhatWasSent) {
  FailingDevice device(5);
  Printer printer(device);
  EXPECT_THROW(ReportPrinter::printReport(sampleCircuit(), sampleBand(), printer, kToday), Failure);
  std::string whole;
  for (const std::string& line : kSampleReport) whole += line + "\r\n";
  EXPECT_FALSE(device.bytes.empty());
  EXPECT_LT(device.bytes.size(), whole.size());
  EXPECT_EQ(whole.substr(0, device.bytes.size()), device.bytes) << "what was sent stays sent";
}

}  // namespace
}  // namespace tunex
