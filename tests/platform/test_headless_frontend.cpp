// The headless frontend: it plays the script in order, takes each
// screenshot when the program next asks for a key, and ends the program
// without saving when the script is used up.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/failure.h"
#include "display/screen.h"
#include "platform/desktop/png_writer.h"
#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

TEST(HeadlessFrontend, PlaysTheKeysThenEndsTheProgramWithStatusZero) {
  Screen screen(test::consoleFont());
  HeadlessFrontend keys(screen, parseKeyScript("c{F7}"), writeScreenPng);
  EXPECT_EQ(keys.pollKey(), KeyEvent::character('c'));
  EXPECT_EQ(keys.pollKey(), KeyEvent::extended(ScanCode::F7));
  for (int again = 0; again < 2; ++again) {
    try {
      keys.pollKey();
      ADD_FAILURE() << "a used-up script gave a key";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, ExitStatus::Done);
    }
  }
}

TEST(HeadlessFrontend, TakesAScreenshotWhenTheProgramNextAsksForAKey) {
  test::TempDir dir;
  Screen screen(test::consoleFont());
  screen.open();
  const auto first = dir / "first.png", last = dir / "last.png";
  HeadlessFrontend keys(
      screen, parseKeyScript("a{shot:" + first.string() + "}b{shot:" + last.string() + "}"),
      writeScreenPng);
  EXPECT_EQ(keys.pollKey(), KeyEvent::character('a'));
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_EQ(keys.pollKey(), KeyEvent::character('b'));
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_FALSE(std::filesystem::exists(last));
  // A screenshot at the end of the script is still taken before the end.
  EXPECT_THROW(keys.pollKey(), ProgramEnd);
  EXPECT_TRUE(std::filesystem::exists(last));
  EXPECT_FALSE(keys.screenshotFailed());
}

TEST(HeadlessFrontend, AScreenshotThatCannotBeWrittenDoesNotStopTheScript) {
  test::TempDir dir;
  Screen screen(test::consoleFont());
  screen.open();
  HeadlessFrontend keys(screen,
                        parseKeyScript("{shot:" + (dir / "no" / "x.png").string() + "}{Enter}"),
                        writeScreenPng);
  EXPECT_EQ(keys.pollKey(), KeyEvent::character(KeyChar::Enter));
  EXPECT_TRUE(keys.screenshotFailed());
}

}  // namespace
}  // namespace tunex
