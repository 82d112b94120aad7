#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/failure.h"
#include "platform/desktop/printer_targets.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Runs an action and gives the failure code it raised.
template <typename Action>
std::optional<FailureCode> failureOf(Action action) {
  try {
    action();
  } catch (const Failure& f) {
    return f.code();
  }
  return std::nullopt;
}

TEST(PrinterTargets, FileTargetAppendsToTheFile) {
  TempDir dir;
  const auto file = dir / "report.prn";
  writeFile(file, "earlier\r\n");
  {
    auto device = makePrinterDevice(file.string());
    device->open();
    device->write("one\r\n");
    device->write("\f\r\n");
  }
  EXPECT_EQ(readFile(file), "earlier\r\none\r\n\f\r\n");

  // A missing file is created when the first byte comes, not before.
  const auto fresh = dir / "fresh.prn";
  auto device = makePrinterDevice(fresh.string());
  EXPECT_FALSE(std::filesystem::exists(fresh));
  device->open();
  device->write("x");
  EXPECT_EQ(readFile(fresh), "x");
}

TEST(PrinterTargets, DefaultTargetIsTheReportFileInTheCurrentFolder) {
  TempDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  {
    auto device = makePrinterDevice("");
    device->open();
    device->write("report\r\n");
  }
  std::filesystem::current_path(before);
  EXPECT_EQ(readFile(dir / kDefaultPrinterTarget), "report\r\n");
}

TEST(PrinterTargets, TargetThatCannotBeOpenedIsUnavailable) {
  TempDir dir;
  for (const std::string& target :
       {dir.path().string(), (dir / "no such folder" / "x.prn").string()}) {
    SCOPED_TRACE(target);
    auto device = makePrinterDevice(target);
    EXPECT_EQ(failureOf([&] { device->open(); }), FailureCode::DeviceUnavailable);
  }
}

TEST(PrinterTargets, FailedWriteIsAnIoError) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  auto device = makePrinterDevice("/dev/full");
  device->open();
  EXPECT_EQ(failureOf([&] { device->write("report\r\n"); }), FailureCode::DeviceIoError);
}

TEST(PrinterTargets, EachSheetIsOneRunOfThePipeCommand) {
  TempDir dir;
  const auto out = dir / "jobs.txt";
  auto device = makePrinterDevice("|{ cat; echo END; } >> '" + out.string() + "'");
  device->open();
  device->write("a\r\n");
  device->write("\f");
  // The sheet is not over before its line end has been passed on.
  EXPECT_EQ(readFile(out).find("END"), std::string::npos);
  device->write("\r\n");
  EXPECT_EQ(readFile(out), "a\r\n\f\r\nEND\n");

  // In one write: a sheet ends after the form feed's line end, and text right
  // after a form feed starts a new sheet.
  device->write("b\f\r\nc\fd");
  const std::string ended = "a\r\n\f\r\nEND\nb\f\r\nEND\nc\fEND\n";
  // The next sheet's run has started and may already have passed its first
  // byte on; the sheets before it are complete either way.
  const std::string afterOneWrite = readFile(out);
  EXPECT_TRUE(afterOneWrite == ended || afterOneWrite == ended + "d") << afterOneWrite;
  // The last sheet goes out when the device is closed.
  device.reset();
  EXPECT_EQ(readFile(out), "a\r\n\f\r\nEND\nb\f\r\nEND\nc\fEND\ndEND\n");
}

TEST(PrinterTargets, FailingOrDeafPipeCommandIsAnIoError) {
  const std::string sheet = "report\r\n\f\r\n";
  const std::string longReport(1 << 20, 'r');
  const struct {
    std::string command;
    std::string bytes;
  } cases[] = {
      {"exit 1", sheet},
      {"exit 1", longReport},
      {"cat > /dev/null; exit 3", sheet},
      {"no-such-command-here 2>/dev/null", sheet},
      {"head -c 1 > /dev/null", longReport},  // stops reading, exits 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto device = makePrinterDevice("|" + c.command);
    device->open();
    // A closed pipe must not end the test program with a signal.
    EXPECT_EQ(failureOf([&] { device->write(c.bytes); }), FailureCode::DeviceIoError);
  }
}

TEST(PrinterTargets, PipeCommandAfterAFailureStartsAgain) {
  TempDir dir;
  const auto out = dir / "after.txt";
  const auto flag = dir / "failed-once";
  // Fails the first time, prints the second.
  auto device =
      makePrinterDevice("|if [ -e '" + flag.string() + "' ]; then cat >> '" + out.string() +
                        "'; else touch '" + flag.string() + "'; exit 1; fi");
  device->open();
  EXPECT_EQ(failureOf([&] { device->write("lost\f\r\n"); }), FailureCode::DeviceIoError);
  device->write("kept\f\r\n");
  EXPECT_EQ(readFile(out), "kept\f\r\n");
}

TEST(PrinterTargets, PipeCommandKeepsTheUsualBrokenPipeSignal) {
  TempDir dir;
  const auto out = dir / "status.txt";
  auto device = makePrinterDevice("|cat > /dev/null; sh -c 'kill -PIPE $$'; echo $? > '" +
                                  out.string() + "'");
  device->open();
  device->write("x\f\r\n");
  EXPECT_EQ(readFile(out), "141\n");
}

TEST(PrinterTargets, DashIsStandardOutput) {
  TempDir dir;
  const auto out = dir / "stdout.txt";
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(saved, 0);
  ASSERT_GE(file, 0);
  ::dup2(file, STDOUT_FILENO);
  ::close(file);
  {
    auto device = makePrinterDevice("-");
    device->open();
    device->write("to stdout\r\n");
  }
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  EXPECT_EQ(readFile(out), "to stdout\r\n");
}

TEST(PrinterTargets, PipeWithoutACommandIsRefused) {
  for (const std::string target : {"|", "|  "}) {
    EXPECT_THROW(makePrinterDevice(target), std::invalid_argument) << target;
  }
}

}  // namespace
}  // namespace tunex
