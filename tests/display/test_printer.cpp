#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"
#include "display/printer.h"

namespace tunex {
namespace {

// Keeps what the printer sends, write by write; can refuse to open.
class RecordingDevice : public PrinterDevice {
 public:
  void open() override {
    ++opens;
    if (refuseOpen) fail(FailureCode::DeviceUnavailable);
  }
  void write(std::string_view bytes) override {
    if (opens == 0 || refuseOpen) ADD_FAILURE() << "write before open";
    writes.emplace_back(bytes);
    sent += bytes;
  }

  int opens = 0;
  bool refuseOpen = false;
  std::vector<std::string> writes;
  std::string sent;
};

class PrinterTest : public testing::Test {
 protected:
  RecordingDevice device;
  Printer printer{device};
};

TEST_F(PrinterTest, OpensTheDeviceAtTheFirstByteAndKeepsItOpen) {
  EXPECT_FALSE(printer.isOpen());
  printer.printText("");
  EXPECT_EQ(device.opens, 0);
  printer.printText("a");
  printer.endLine();
  printer.printText("b");
  EXPECT_TRUE(printer.isOpen());
  EXPECT_EQ(device.opens, 1);
  EXPECT_EQ(device.sent, "a\r\nb");
}

TEST_F(PrinterTest, DeviceThatCannotBeOpenedIsTriedAgainLater) {
  device.refuseOpen = true;
  try {
    printer.printText("x");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), FailureCode::DeviceUnavailable);
  }
  EXPECT_FALSE(printer.isOpen());
  EXPECT_EQ(printer.column(), 1);
  device.refuseOpen = false;
  printer.printText("x");
  EXPECT_EQ(device.opens, 2);
  EXPECT_EQ(device.sent, "x");
}

TEST_F(PrinterTest, ReportLineOf75CharactersTakesOnePrinterLine) {
  printer.printText(std::string(75, 'r'));
  EXPECT_EQ(printer.column(), 76);
  printer.endLine();
  EXPECT_EQ(device.sent, std::string(75, 'r') + "\r\n");
  EXPECT_EQ(printer.column(), 1);
}

TEST_F(PrinterTest, PrinterEndsTheLineAfterThe80thPrintableByte) {
  printer.printText(std::string(80, 'a'));
  EXPECT_EQ(device.sent, std::string(80, 'a') + "\r\n");
  EXPECT_EQ(printer.column(), 1);

  device.sent.clear();
  printer.printText(std::string(170, 'b'));
  EXPECT_EQ(device.sent,
            std::string(80, 'b') + "\r\n" + std::string(80, 'b') + "\r\n" + std::string(10, 'b'));
  EXPECT_EQ(printer.column(), 11);
}

TEST_F(PrinterTest, TextThatDoesNotFitStartsOnTheNextLine) {
  const struct {
    int column;          // print column before the text
    std::size_t length;  // of the text
    bool lineEndFirst;
  } cases[] = {
      {71, 10, false},  // exactly the ten columns left
      {72, 10, true},
      {1, 100, false},  // from column 1 a long text just wraps
      {2, 80, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << " + " << c.length);
    RecordingDevice d;
    Printer p(d);
    p.tab(c.column);
    d.sent.clear();
    p.printText(std::string(c.length, 'x'));
    EXPECT_EQ(d.sent.starts_with("\r\n"), c.lineEndFirst);
  }
}

TEST_F(PrinterTest, ControlBytesDoNotMoveThePrintColumn) {
  printer.printText("ab");
  printer.printText("\f");
  EXPECT_EQ(printer.column(), 3);
  // The form feed of the report: 12, then a line end.
  printer.endLine();
  EXPECT_EQ(device.sent, "ab\f\r\n");
  // 80 printable bytes with control bytes among them still fill one line.
  device.sent.clear();
  printer.printText("\x1b" + std::string(40, 'c') + "\f" + std::string(40, 'c'));
  EXPECT_EQ(device.sent, "\x1b" + std::string(40, 'c') + "\f" + std::string(40, 'c') + "\r\n");
}

TEST_F(PrinterTest, TabMovesToTheColumnOrToItOnTheNextLine) {
  const struct {
    int from;    // print column before
    int target;  // tab column
    std::string sent;
    int column;  // after
  } cases[] = {
      {1, 10, std::string(9, ' '), 10},  {10, 10, "", 10},   {5, 3, "\r\n  ", 3},
      {1, 90, std::string(9, ' '), 10},  // above 80: modulo 80
      {1, 80, std::string(79, ' '), 80}, {20, 1, "\r\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.target);
    RecordingDevice d;
    Printer p(d);
    p.printText(std::string(static_cast<std::size_t>(c.from - 1), '-'));
    d.sent.clear();
    p.tab(c.target);
    EXPECT_EQ(d.sent, c.sent);
    EXPECT_EQ(p.column(), c.column);
  }
}

TEST_F(PrinterTest, PrintUsingFillsTheTemplateWithoutTheFitRule) {
  printer.tab(70);
  printer.printUsing("#####.## MHz", {433.92f});
  // No line end before the text; the 80-column rule still applies.
  EXPECT_EQ(device.sent, std::string(69, ' ') + "  433.92 MH\r\nz");
  EXPECT_EQ(printer.column(), 2);
}

}  // namespace
}  // namespace tunex
