#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"
#include "screens/status_frame.h"
#include "tests/screens/screen_fixture.h"

namespace tunex {
namespace {

using test::kBlankRow;
using test::rowIsBackground;
using test::rowPixelsEqual;
using test::startupScreen;

const std::string kLegend = "    < F1 > info      <enter> calculate                 < F7 > exit  ";
const std::string kTitle = " VCO  Resonance Circuit Calculator  ";
const std::string kDumpHeading = " VCO Resonance Circuit Calculation:";
constexpr std::uint8_t kShade = 176;

// The frame alone on a cleared screen with the main screen's palette.
Screen frameOnly(int regionBefore) {
  Screen s = startupScreen();
  if (regionBefore != 29) s.setTextRegion(1, regionBefore);
  s.clearGraphicsViewport();
  s.clearScreen();
  SchematicView::setPalette(s);
  StatusFrame::draw(s);
  return s;
}

void expectFrameRows(const Screen& s) {
  for (int column = 1; column <= 80; ++column) {
    const bool inTitle = column >= 23 && column <= 58;
    if (!inTitle) {
      EXPECT_EQ(s.charAt(1, column), kShade) << "column " << column;
      EXPECT_EQ(s.charColorAt(1, column), 14) << "column " << column;
    }
    EXPECT_EQ(s.charAt(29, column), '_') << "column " << column;
    EXPECT_EQ(s.charColorAt(29, column), 14) << "column " << column;
  }
  EXPECT_EQ(s.rowText(1).substr(22, 36), kTitle);
  EXPECT_EQ(s.charColorAt(1, 24), 3);
  EXPECT_EQ(s.rowText(30), kLegend + std::string(12, ' '));
  EXPECT_EQ(s.charColorAt(30, 7), 3);
}

// After the help pages or the microstrip panel the whole screen is the text
// region; the frame must come out the same as after start-up.
TEST(StatusFrame, DrawsTitleRuleAndLegendWhateverTextRegionCameBefore) {
  for (int regionBefore : {29, 28, 30}) {
    SCOPED_TRACE(regionBefore);
    const Screen s = frameOnly(regionBefore);
    expectFrameRows(s);
    for (int row = 2; row <= 28; ++row) {
      EXPECT_EQ(s.rowText(row), kBlankRow) << "row " << row;
      EXPECT_TRUE(rowIsBackground(s, row)) << "row " << row;
    }
    EXPECT_EQ(s.textTop(), 1);
    EXPECT_EQ(s.textBottom(), 28);
    EXPECT_EQ(s.textColor(), 7);
  }
}

TEST(StatusFrame, LeavesRow29OutOfReachAndRow30Reachable) {
  Screen s = frameOnly(29);
  try {
    s.locate(29, 1);
    ADD_FAILURE() << "row 29 lies between the region and the last row";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), FailureCode::IllegalFunctionCall);
  }
  EXPECT_NO_THROW(s.locate(30, 1));
  EXPECT_NO_THROW(s.locate(28, 80));
}

// A row erased by characters in colour 0 still knows those characters but
// shows nothing: every pixel background, every character blank or unseen.
bool showsNothing(const Screen& s, int row) {
  for (int column = 1; column <= 80; ++column)
    if (s.charAt(row, column) != ' ' && s.charColorAt(row, column) != 0) return false;
  return rowIsBackground(s, row);
}

// The main screen as the program shows it before F9, and after F9.
struct Dump {
  Screen before;
  Screen after;
};

Dump dumpOf(int regionAtF9) {
  Screen s = startupScreen();
  test::drawFixedMainScreen(s);
  s.setTextColor(7);
  s.locate(24, 52);
  s.printText("marker in the results table");
  s.endLine();
  if (regionAtF9 != 28) s.setTextRegion(1, regionAtF9);
  Screen before = s;
  s.setPalette(0, 0);
  EXPECT_EQ(StatusFrame::enterDumpMode(s), NextStep::Poll);
  return {before, s};
}

// Rows 2..27 hold the old rows 3..28, but for the heading and the rule
// written before the scroll.
void expectPictureOneRowHigher(const Dump& d) {
  for (int row = 2; row <= 27; ++row) {
    SCOPED_TRACE(row);
    if (row == 21) {
      EXPECT_EQ(d.after.rowText(21).substr(0, 35), kDumpHeading);
      EXPECT_EQ(d.after.charColorAt(21, 2), 3);
      EXPECT_TRUE(rowPixelsEqual(d.after, 21, d.before, 22, 36, 80));
    } else if (row == 26) {
      EXPECT_EQ(d.after.rowText(26).substr(0, 37), " " + std::string(35, '_') + " ");
      EXPECT_EQ(d.after.charColorAt(26, 2), 3);
      EXPECT_EQ(d.after.charColorAt(26, 36), 3);
      EXPECT_TRUE(rowPixelsEqual(d.after, 26, d.before, 27, 38, 80));
    } else {
      EXPECT_EQ(d.after.rowText(row), d.before.rowText(row + 1));
      EXPECT_TRUE(rowPixelsEqual(d.after, row, d.before, row + 1));
    }
  }
  EXPECT_TRUE(showsNothing(d.after, 1)) << "title and underline are gone";
  EXPECT_EQ(d.after.rowText(23).substr(51, 27), "marker in the results table");
}

TEST(StatusFrame, DumpModeMovesThePictureUpOneRowOnBlackWithItsOwnHeading) {
  const Dump d = dumpOf(28);
  expectPictureOneRowHigher(d);
  for (int row = 28; row <= 30; ++row) EXPECT_TRUE(showsNothing(d.after, row)) << "row " << row;
  EXPECT_EQ(d.after.palette()[0], (Rgb6{0, 0, 0}));
  for (int entry = 1; entry < 16; ++entry)
    EXPECT_EQ(d.after.palette()[entry], d.before.palette()[entry]) << "entry " << entry;
  EXPECT_EQ(d.after.textTop(), 1);
  EXPECT_EQ(d.after.textBottom(), 28);
  EXPECT_EQ(d.after.textColor(), 7);
}

// After the microstrip panel the region is 1..30: the whole screen scrolls,
// so the yellow rule survives on row 28.
TEST(StatusFrame, DumpModeWithTheWholeScreenAsRegionKeepsTheRuleOnRow28) {
  const Dump d = dumpOf(30);
  expectPictureOneRowHigher(d);
  EXPECT_EQ(d.after.rowText(28), std::string(80, '_'));
  EXPECT_EQ(d.after.charColorAt(28, 40), 14);
  for (int row = 29; row <= 30; ++row) EXPECT_TRUE(showsNothing(d.after, row)) << "row " << row;
  EXPECT_EQ(d.after.textBottom(), 28);
}

TEST(StatusFrame, SecondDumpMovesThePictureUpOneMoreRow) {
  Dump d = dumpOf(28);
  const Screen once = d.after;
  EXPECT_EQ(StatusFrame::enterDumpMode(d.after), NextStep::Poll);
  EXPECT_EQ(d.after.rowText(20).substr(0, 35), kDumpHeading);
  EXPECT_EQ(d.after.rowText(21).substr(0, 35), kDumpHeading);
  EXPECT_EQ(d.after.rowText(5), once.rowText(6));
  EXPECT_TRUE(showsNothing(d.after, 1));
}

// Esc after F9 draws the main screen again: the same picture, the same
// palette, the same frame.
TEST(StatusFrame, MainScreenDrawnAfterADumpIsTheMainScreenAgain) {
  for (int regionAtF9 : {28, 30}) {
    Dump d = dumpOf(regionAtF9);
    test::drawFixedMainScreen(d.after);
    Screen fresh = startupScreen();
    test::drawFixedMainScreen(fresh);
    EXPECT_EQ(d.after.raster(), fresh.raster()) << "region " << regionAtF9;
    EXPECT_EQ(d.after.palette(), fresh.palette()) << "region " << regionAtF9;
    EXPECT_EQ(d.after.textBottom(), 28);
  }
}

}  // namespace
}  // namespace tunex
