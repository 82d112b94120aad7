#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/failure.h"
#include "display/key_event.h"
#include "display/prompt_number.h"
#include "display/screen.h"
#include "system/signal_status.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

constexpr int kColor = 14;
constexpr const char* kPrompt = "C1 / pF :";

KeyEvent ch(char c) { return KeyEvent::character(static_cast<std::uint8_t>(c)); }
KeyEvent ext(std::uint8_t scan) { return KeyEvent::extended(scan); }
const KeyEvent kEnter = KeyEvent::character(KeyChar::Enter);

std::vector<KeyEvent> typed(const std::string& text, bool enter = true) {
  std::vector<KeyEvent> keys;
  for (const char c : text) keys.push_back(ch(c));
  if (enter) keys.push_back(kEnter);
  return keys;
}

std::vector<KeyEvent> operator+(std::vector<KeyEvent> a, const std::vector<KeyEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Plays keys and lets a test look at the screen before each one is taken.
class WatchedKeys : public KeySource {
 public:
  WatchedKeys(std::vector<KeyEvent> keys, std::function<void(std::size_t)> watch)
      : keys_(std::move(keys)), watch_(std::move(watch)) {}
  KeyEvent pollKey() override {
    if (next_ >= keys_.size()) throw ProgramEnd{ExitStatus::Done};
    watch_(next_);
    return keys_[next_++];
  }

 private:
  std::vector<KeyEvent> keys_;
  std::function<void(std::size_t)> watch_;
  std::size_t next_ = 0;
};

// A screen set up as the program sets it for the main screen.
Screen programScreen() {
  Screen screen = test::startupScreen();
  screen.clearScreen();
  screen.setTextRegion(1, 28);
  screen.setTextColor(kColor);
  return screen;
}

// Text of a row without its trailing blanks.
std::string row(const Screen& screen, int r) {
  std::string text = screen.rowText(r);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool samePixels(const Screen& a, const Screen& b, int fromRow, int toRow) {
  for (int y = (fromRow - 1) * kCellHeight; y < toRow * kCellHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

class PromptNumber : public testing::Test {
 protected:
  float enter(int r, int c, const std::vector<KeyEvent>& keys) {
    screen.locate(r, c);
    test::ScriptedKeys source(keys);
    const float value = promptNumber(screen, source, kPrompt);
    beeps = source.beeps();
    return value;
  }

  Screen screen = programScreen();
  int beeps = 0;
};

TEST_F(PromptNumber, ReturnsTheTypedNumberAsASingle) {
  const struct {
    std::vector<KeyEvent> keys;
    float value;
  } cases[] = {
      {typed("2.5"), 2.5f},
      {typed(" 2.5 "), 2.5f},
      {typed(""), 0.0f},
      {typed("   "), 0.0f},
      {typed("1e3"), 1000.0f},
      {typed("1D3"), 1000.0f},
      {typed("&H10"), 16.0f},
      {typed("1 000"), 1000.0f},
      {typed("433.92"), 433.92f},
      {typed("-0"), 0.0f},
      {typed("-1e-60"), 0.0f},
      {typed("3.4028235e38"), 3.4028235e38f},
      // Keys edit the line before it is read; "no key yet" is polled again.
      {typed("9x", false) + std::vector{ext(ScanCode::Left), ch('1'), KeyEvent::none(), kEnter},
       91.0f},
      {typed("125", false) + std::vector{ext(ScanCode::Home), ext(ScanCode::Ins), ch('-'), kEnter},
       -125.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.value));
    screen.clearScreen();
    const float value = enter(5, 1, c.keys);
    EXPECT_EQ(value, c.value);
    EXPECT_FALSE(value == 0 && std::signbit(value)) << "a minus zero";
    // The cursor is at column 1 of the row below the typed line.
    EXPECT_EQ(screen.cursorRow(), 6);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST_F(PromptNumber, UnreadableEntryAsksAgainTwoRowsLower) {
  for (const std::string bad : {"12abc", "1,5", "abc", "1 2,3", "-", "1e"}) {
    SCOPED_TRACE(bad);
    screen.clearScreen();
    EXPECT_EQ(enter(5, 10, typed(bad) + typed("7")), 7.0f);
    EXPECT_EQ(row(screen, 5), "         C1 / pF :? " + bad);
    EXPECT_EQ(row(screen, 6), "");
    EXPECT_EQ(row(screen, 7), "Redo from start");
    EXPECT_EQ(row(screen, 8), "C1 / pF :? 7");
    EXPECT_EQ(screen.cursorRow(), 9);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST_F(PromptNumber, EveryLineEndOnTheBottomRowScrollsTheRegion) {
  screen.locate(2, 1);
  screen.printText("above");
  screen.locate(30, 1);
  screen.printText("status row");
  EXPECT_EQ(enter(28, 1, typed("12abc") + typed("4")), 4.0f);
  // Three line ends on row 28 for the refused entry and one for the good one.
  EXPECT_EQ(row(screen, 24), "C1 / pF :? 12abc");
  EXPECT_EQ(row(screen, 25), "");
  EXPECT_EQ(row(screen, 26), "Redo from start");
  EXPECT_EQ(row(screen, 27), "C1 / pF :? 4");
  EXPECT_EQ(row(screen, 28), "");
  EXPECT_EQ(screen.cursorRow(), 28);
  EXPECT_EQ(row(screen, 1), "");  // "above" scrolled out of the region
  EXPECT_EQ(row(screen, 30), "status row");
}

TEST_F(PromptNumber, NumberBeyondTheSingleRangeShowsOverflowFirst) {
  for (const std::string huge : {"1e40", "-1e40", "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}) {
    SCOPED_TRACE(huge);
    screen.clearScreen();
    EXPECT_EQ(enter(5, 1, typed(huge) + typed("")), 0.0f);
    EXPECT_EQ(row(screen, 5), "C1 / pF :? " + huge);
    EXPECT_EQ(row(screen, 6), "");
    EXPECT_EQ(row(screen, 7), "Overflow");
    EXPECT_EQ(row(screen, 8), "Redo from start");
    EXPECT_EQ(row(screen, 9), "C1 / pF :?");
  }
}

TEST_F(PromptNumber, CtrlCWritesBreakAndEndsTheProgram) {
  screen.locate(5, 1);
  test::ScriptedKeys keys(typed("12", false) +
                          std::vector{ext(ScanCode::Home), ch(KeyChar::CtrlC)});
  try {
    promptNumber(screen, keys, kPrompt);
    ADD_FAILURE() << "Ctrl+C did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, kInterrupted);
  }
  EXPECT_EQ(row(screen, 5), "C1 / pF :? 12*Break*");
  EXPECT_EQ(screen.cursorRow(), 6);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(keys.remaining(), 0u);
}

TEST_F(PromptNumber, EchoFollowsEditsAndErasesFreedCells) {
  const struct {
    std::vector<KeyEvent> keys;
    std::string shown;
  } cases[] = {
      {typed("12345", false) +
           std::vector{ext(ScanCode::Home), ext(ScanCode::Del), ext(ScanCode::Del)},
       "345"},
      {typed("12345", false) + std::vector{ch(KeyChar::Esc), ch('8')}, "8"},
      {typed("125", false) + std::vector{ext(ScanCode::Left), ext(ScanCode::Ins), ch('.')}, "12.5"},
      {typed("1", false) +
           std::vector{ch(KeyChar::Tab), ch('2'), ext(ScanCode::Left), ch(KeyChar::Backspace)},
       "1      2"},
  };
  for (const auto& c : cases) {
    screen.clearScreen();
    std::string shownBeforeEnter;
    WatchedKeys keys(c.keys + std::vector{kEnter}, [&](std::size_t i) {
      if (i == c.keys.size()) shownBeforeEnter = row(screen, 5);
    });
    screen.locate(5, 1);
    promptNumber(screen, keys, kPrompt);
    EXPECT_EQ(shownBeforeEnter, std::string("C1 / pF :? ") + c.shown);
  }
}

TEST_F(PromptNumber, LongEntryWrapsScrollsAndStaysEditable) {
  // The prompt ends in column 75 of the region's bottom row; the entry wraps
  // onto a new bottom row, and the prompt's row moves up with it.
  const std::string digits(10, '1');
  const std::vector<KeyEvent> keys =
      typed(digits, false) +
      std::vector{ext(ScanCode::Home), ch('2'), ext(ScanCode::End), ch(KeyChar::Backspace), kEnter};
  EXPECT_EQ(enter(28, 64, keys), 211111111.0f);
  EXPECT_EQ(row(screen, 26), std::string(63, ' ') + "C1 / pF :? 211111");
  EXPECT_EQ(row(screen, 27), "111");
  EXPECT_EQ(screen.cursorRow(), 28);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(PromptNumber, EntryBelowTheRegionContinuesOnTheRegionsBottomRow) {
  // With rows 1..28 scrolling, a prompt on row 30 wraps onto row 28.
  screen.locate(27, 1);
  screen.printText("row 27");
  const std::vector<KeyEvent> keys =
      typed("123456789", false) + std::vector{ext(ScanCode::Home), ch('9'), kEnter};
  EXPECT_EQ(enter(30, 65, keys), 923456789.0f);
  // The wrap and the final line end each scrolled the region once.
  EXPECT_EQ(row(screen, 30), std::string(64, ' ') + "C1 / pF :? 92345");
  EXPECT_EQ(row(screen, 25), "row 27");
  EXPECT_EQ(row(screen, 27), "6789");
  EXPECT_EQ(screen.cursorRow(), 28);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(PromptNumber, PromptEndingInColumn80LeavesAPendingWrap) {
  // "C1 / pF :? " is 11 characters: from column 70 it ends in column 80.
  EXPECT_EQ(enter(5, 70, typed("")), 0.0f);
  EXPECT_EQ(screen.cursorRow(), 6);
  EXPECT_EQ(screen.cursorColumn(), 1);

  screen.clearScreen();
  EXPECT_EQ(enter(5, 70, typed("5")), 5.0f);
  EXPECT_EQ(row(screen, 6), "5");
  EXPECT_EQ(screen.cursorRow(), 7);
}

TEST_F(PromptNumber, CursorMarkIsAnUnderlineOrABlockAndGoesAway) {
  // Cell (5, 12) is the insert position after "C1 / pF :? " typed at (5, 1)
  // and before the first character.
  const int x = 11 * kCellWidth, y = 4 * kCellHeight;
  const auto lit = [&](int fromRow, int toRow) {
    int count = 0;
    for (int r = fromRow; r <= toRow; ++r)
      for (int c = 0; c < kCellWidth; ++c) count += screen.pixel(x + c, y + r) == kColor;
    return count;
  };
  std::vector<int> underline, upper;
  WatchedKeys keys({ext(ScanCode::Ins), ch('1'), ext(ScanCode::Left), kEnter}, [&](std::size_t) {
    underline.push_back(lit(kCellHeight - 2, kCellHeight - 1));
    upper.push_back(lit(0, 1));
  });
  screen.locate(5, 1);
  promptNumber(screen, keys, kPrompt);
  // Overwrite mode: underline only; insert mode: the whole cell; then the
  // mark moves on past the "1"; after Left (insert mode off) an underline
  // over the "1".
  EXPECT_EQ(underline, (std::vector<int>{16, 16, 0, 16}));
  EXPECT_EQ(upper, (std::vector<int>{0, 16, 0, 0}));

  // When the entry ends the cells look as if the line had been printed.
  Screen reference = programScreen();
  reference.locate(5, 1);
  reference.printText("C1 / pF :? 1");
  EXPECT_TRUE(samePixels(screen, reference, 5, 5));
}

TEST_F(PromptNumber, RefusedKeysBeepAndFunctionKeysAreIgnored) {
  EXPECT_EQ(enter(5, 1,
                  std::vector{ch('4'), ext(ScanCode::Up), ext(ScanCode::F1), ext(ScanCode::Down),
                              ext(ScanCode::F12), ch('\x01'), ch('2'), kEnter}),
            42.0f);
  EXPECT_EQ(beeps, 3);
}

}  // namespace
}  // namespace tunex
