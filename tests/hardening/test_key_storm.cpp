// A long pseudo-random session with a fixed seed: menus with odd entries,
// Enter, the function keys, the dump mode, the help pages and the microstrip
// panel, in any order. It must end within the step limits, every failure it
// meets must leave the program at a working main screen, none may be an
// illegal function call (the program's own positions, colours and templates
// are always in range), and the data file it writes must load back to the
// values on the screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/failure.h"
#include "core/param_file.h"
#include "display/format_using.h"
#include "display/printer.h"
#include "display/screen.h"
#include "screens/value_fields.h"
#include "shell/main_loop.h"
#include "system/data_file.h"
#include "tests/support/script.h"
#include "tests/support/test_support.h"

namespace tunex::test {
namespace {

class NullPrinter : public PrinterDevice {
 public:
  void open() override {}
  void write(std::string_view) override {}
};

// Keys that a user might type at a value prompt, odd ones included.
const std::string kEntryChars = "0123456789.-+eEdD&HhOo!#, abcxyz%";
const std::uint8_t kEditKeys[] = {ScanCode::Left,     ScanCode::Right,     ScanCode::Home,
                                  ScanCode::End,      ScanCode::Ins,       ScanCode::Del,
                                  ScanCode::CtrlLeft, ScanCode::CtrlRight, ScanCode::CtrlEnd,
                                  ScanCode::Up,       ScanCode::F3};
const std::uint8_t kCommandKeys[] = {ScanCode::F1,  ScanCode::F5,   ScanCode::F6, ScanCode::F9,
                                     ScanCode::Del, ScanCode::PgDn, ScanCode::F2};
const char kMenuKeys[] = "cCvlLtTm123svtfzoehwlrEM";

class Storm {
 public:
  explicit Storm(std::uint32_t seed) : random_(seed) {}

  // One typed entry: mostly numbers of every size and sign, sometimes junk,
  // long lines and editing keys; always ended by Enter.
  void entry(Script& keys) {
    switch (pick(6)) {
      case 0: keys << std::to_string(int(pick(2000)) - 1000); break;
      case 1: keys << "1e" + std::to_string(int(pick(90)) - 45); break;
      case 2: keys << std::string(1 + pick(300), kEntryChars[pick(kEntryChars.size())]); break;
      default:
        for (std::uint32_t n = pick(12); n > 0; --n) {
          if (pick(4) == 0)
            keys << KeyEvent::extended(kEditKeys[pick(std::size(kEditKeys))]);
          else
            keys << KeyEvent::character(kEntryChars[pick(kEntryChars.size())]);
        }
    }
    keys << KeyEvent::character(13);
    // An entry that was not accepted asks again: answer with a plain number.
    keys << std::to_string(pick(500)) << KeyEvent::character(13);
  }

  void phrase(Script& keys) {
    switch (pick(8)) {
      case 0: keys << KeyEvent::character(13); break;
      case 1: keys << KeyEvent::extended(kCommandKeys[pick(std::size(kCommandKeys))]); break;
      case 2: keys << KeyEvent::character(' ') << KeyEvent::character(27); break;
      default:
        keys << KeyEvent::character(kMenuKeys[pick(std::size(kMenuKeys) - 1)]);
        keys << KeyEvent::character(kMenuKeys[pick(std::size(kMenuKeys) - 1)]);
        entry(keys);
        if (pick(2)) keys << KeyEvent::character(27);
    }
  }

 private:
  std::uint32_t pick(std::size_t n) { return static_cast<std::uint32_t>(random_() % n); }
  std::mt19937 random_;
};

// Leaves whatever is open (a prompt, a menu, the panel, a help page, the
// w/h message) and comes back to a freshly drawn main screen.
void backToMainScreen(Script& keys) {
  for (int i = 0; i < 3; ++i) keys << KeyEvent::character(27) << "1\r" << KeyEvent::character(27);
  keys << KeyEvent::character(27);
}

TEST(KeyStorm, LongRandomSessionEndsCleanlyAndSavesWhatIsShown) {
  TempDir dir;
  const auto file = dir / "tunex1.dat";
  writeFile(file, "4.5,1.6,30,1,10,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n");

  Screen screen(consoleFont());
  Script keys;
  NullPrinter device;
  Printer printer(device);
  Storm storm(20261222);
  int probes = 0;
  for (int round = 0; round < 60; ++round) {
    for (int i = 0; i < 12; ++i) storm.phrase(keys);
    backToMainScreen(keys);
    keys.then([&] {
      ++probes;
      // Still answering keys at a main screen of its own drawing.
      EXPECT_EQ(screen.textTop(), 1);
      EXPECT_EQ(screen.textBottom(), 28);
      EXPECT_EQ(screen.palette()[0], (Rgb6{0, 0, 40}));
    });
  }
  keys << KeyEvent::extended(ScanCode::F7);

  int failures = 0;
  const auto onFailure = [&](const Failure& f) {
    ++failures;
    EXPECT_NE(f.code(), FailureCode::IllegalFunctionCall) << "after failure " << failures;
  };
  MainLoop loop({screen, keys, printer,
                 [] {
                   return CalendarDate{2026, 12, 22};
                 },
                 file, onFailure});
  ASSERT_EQ(loop.run(), 0);
  EXPECT_GT(failures, 0) << "the storm meets the failure path";
  EXPECT_TRUE(keys.usedUp());
  EXPECT_EQ(probes, 60);

  ResonatorParams saved{};
  ASSERT_TRUE(loadDataFile(saved, file));
  EXPECT_EQ(ParamFile::formatLine(saved), ParamFile::formatLine(loop.params()));
  for (const ValueField& f : kValueFields) {
    const std::string shown = screen.rowText(f.row).substr(f.column - 1);
    const std::string expected = formatUsing(f.tmpl, {saved.*f.field});
    EXPECT_EQ(shown.substr(0, expected.size()), expected) << "field at row " << f.row;
  }
}

}  // namespace
}  // namespace tunex::test
