// The screen's set-up, palette and text grid.
#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"
#include "display/screen.h"
#include "tests/display/test_screen_util.h"

namespace tunex {
namespace {

using test::cellPixels;
using test::cellShows;
using test::pixelsOf;
using test::programScreen;

void expectIllegal(auto&& action, const std::string& what) {
  try {
    action();
    ADD_FAILURE() << "no failure for " << what;
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), FailureCode::IllegalFunctionCall) << what;
  }
}

TEST(ScreenSetUp, OpenLoadsTheStandardPaletteAndTheStartState) {
  Screen screen(test::consoleFont());
  screen.setPalette(0, 63);
  screen.setGraphicsViewport(10, 10, 20, 20, 4);
  screen.setTextRegion(3, 5);
  screen.setTextColor(2);
  screen.open();

  const Rgb6 expected[kPaletteSize] = {
      {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
      {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
  };
  for (int a = 0; a < kPaletteSize; ++a) EXPECT_EQ(screen.palette()[a], expected[a]) << a;
  EXPECT_EQ(pixelsOf(screen, 0).size(), std::size_t{kScreenWidth * kScreenHeight});
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.textColor(), 15);
  EXPECT_EQ(screen.textTop(), 1);
  EXPECT_EQ(screen.textBottom(), 29);
  EXPECT_EQ(screen.viewportOrigin(), (PixelPos{0, 0}));
  EXPECT_EQ(screen.pen(), (PixelPos{320, 240}));
  EXPECT_EQ(screen.rowText(1), std::string(80, ' '));
}

TEST(ScreenSetUp, TheProgramsViewportBorderLiesOffTheScreen) {
  const Screen screen = programScreen();
  EXPECT_TRUE(pixelsOf(screen, 15).empty());
  EXPECT_TRUE(pixelsOf(screen, 7).empty());  // the fill is cleared again
  EXPECT_EQ(screen.pen(), (PixelPos{320, 240}));
  EXPECT_EQ(screen.lastWorldPoint().x, 320);
  EXPECT_EQ(screen.lastWorldPoint().y, 239);
}

TEST(ScreenSetUp, AViewportIsFilledAndBorderedOnePixelOutside) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(100, 50, 199, 149, 2, 4);
  EXPECT_EQ(screen.pixel(100, 50), 2);
  EXPECT_EQ(screen.pixel(199, 149), 2);
  EXPECT_EQ(pixelsOf(screen, 2).size(), std::size_t{100 * 100});
  for (const auto& [x, y] : {std::pair{99, 49},
                             {200, 49},
                             {99, 150},
                             {200, 150},
                             {150, 49},
                             {150, 150},
                             {99, 100},
                             {200, 100}}) {
    EXPECT_EQ(screen.pixel(x, y), 4) << x << "," << y;
  }
  EXPECT_EQ(pixelsOf(screen, 4).size(), std::size_t{4 * 101});
  EXPECT_EQ(screen.viewportOrigin(), (PixelPos{100, 50}));
  EXPECT_EQ(screen.pen(), (PixelPos{150, 100}));
  // The world window stays; the last world point follows the pen.
  EXPECT_FLOAT_EQ(screen.lastWorldPoint().x, 50.0f * 639 / 99);
  EXPECT_FLOAT_EQ(screen.lastWorldPoint().y, 479 - 50.0f * 479 / 99);

  // At the screen's edge the border is clipped to what lies on the screen.
  screen.setGraphicsViewport(0, 0, 9, 9, {}, 5);
  EXPECT_EQ(screen.pixel(10, 0), 5);
  EXPECT_EQ(screen.pixel(0, 10), 5);
  EXPECT_EQ(pixelsOf(screen, 5).size(), std::size_t{21});
}

TEST(ScreenSetUp, ClearsResetThePenAndOnlyTheWholeClearMovesTheCursor) {
  Screen screen = programScreen();
  screen.setTextRegion(3, 20);
  screen.locate(10, 5);
  screen.printText("text");
  screen.drawLine(WorldPos::at(0, 0), WorldPos::at(600, 400), 3);

  screen.clearGraphicsViewport();
  EXPECT_EQ(pixelsOf(screen, 0).size(), std::size_t{kScreenWidth * kScreenHeight});
  EXPECT_EQ(screen.rowText(10), std::string(80, ' '));
  EXPECT_EQ(screen.pen(), (PixelPos{320, 240}));
  EXPECT_EQ(screen.cursorRow(), 10);
  EXPECT_EQ(screen.cursorColumn(), 9);

  screen.printText("more");
  screen.drawLine(WorldPos::at(0, 0), WorldPos::at(600, 400), 3);
  screen.clearScreen();
  EXPECT_EQ(pixelsOf(screen, 0).size(), std::size_t{kScreenWidth * kScreenHeight});
  EXPECT_EQ(screen.rowText(10), std::string(80, ' '));
  EXPECT_EQ(screen.pen(), (PixelPos{320, 240}));
  EXPECT_EQ(screen.lastWorldPoint().y, 239);
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenSetUp, ArgumentsOutOfRangeAreIllegalFunctionCalls) {
  Screen screen = programScreen();
  expectIllegal([&] { screen.setGraphicsViewport(0, 0, 640, 479); }, "viewport off the screen");
  expectIllegal([&] { screen.setGraphicsViewport(-1, 0, 10, 10); }, "viewport at -1");
  expectIllegal([&] { screen.setGraphicsViewport(0, 0, 10, 10, 16); }, "fill 16");
  expectIllegal([&] { screen.setWorldWindow(0, 5, 10, 5); }, "window without height");
  expectIllegal([&] { screen.setTextColor(16); }, "text colour 16");
  expectIllegal([&] { screen.setTextColor(-1); }, "text colour -1");
  // The screen is as it was before the refused calls.
  EXPECT_EQ(screen.viewportOrigin(), (PixelPos{0, 0}));
  EXPECT_EQ(screen.textColor(), 15);
}

TEST(ScreenPalette, AColourValueHoldsRedGreenAndBlue) {
  Screen screen = programScreen();
  const struct {
    std::int32_t value;
    Rgb6 rgb;
  } cases[] = {
      {2621440, {0, 0, 40}},
      {12850, {50, 50, 0}},
      {2634240, {0, 50, 40}},
      {0, {0, 0, 0}},
      {63 + 256 * 63 + 65536 * 63, {63, 63, 63}},
  };
  for (const auto& c : cases) {
    screen.setPalette(9, c.value);
    EXPECT_EQ(screen.palette()[9], c.rgb) << c.value;
  }
  screen.setPalette(9, 12850);
  screen.setPalette(9, -1);  // leaves the entry as it is
  EXPECT_EQ(screen.palette()[9], (Rgb6{50, 50, 0}));
}

TEST(ScreenPalette, RefusesAttributesAndComponentsOutOfRange) {
  Screen screen = programScreen();
  const struct {
    int attribute;
    std::int32_t value;
  } cases[] = {
      {16, 0},       {-1, 0},         {16, -1},         {0, 64},
      {0, 64 * 256}, {0, 64 * 65536}, {0, 256 * 65536}, {0, -2},
  };
  for (const auto& c : cases) {
    expectIllegal([&] { screen.setPalette(c.attribute, c.value); },
                  "attribute " + std::to_string(c.attribute) + " value " + std::to_string(c.value));
  }
  EXPECT_EQ(screen.palette(), (programScreen().palette()));
}

TEST(ScreenPalette, AChangedEntryRecoloursWhatIsDrawnAtOnce) {
  Screen screen = programScreen();
  screen.setTextColor(3);
  screen.locate(2, 1);
  screen.printText("A");
  const std::uint64_t before = screen.revision();
  screen.setPalette(0, 2621440);
  screen.setPalette(3, 12850);
  EXPECT_GT(screen.revision(), before);
  // The background of the cell and the rest of the screen.
  EXPECT_EQ(screen.pixelColor(0, 16), (Rgb6{0, 0, 40}));
  EXPECT_EQ(screen.pixelColor(600, 400), (Rgb6{0, 0, 40}));
  // The glyph's pixels.
  bool sawGlyph = false;
  for (int y = 16; y < 32; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (screen.pixel(x, y) == 3) {
        sawGlyph = true;
        EXPECT_EQ(screen.pixelColor(x, y), (Rgb6{50, 50, 0}));
      }
    }
  }
  EXPECT_TRUE(sawGlyph);
  screen.setPalette(0, 0);
  EXPECT_EQ(screen.pixelColor(600, 400), (Rgb6{0, 0, 0}));
}

TEST(ScreenText, ACharacterFillsItsWholeCell) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(0, 0, 639, 479, 7);  // every pixel 7
  screen.setTextColor(14);
  screen.locate(5, 10);
  screen.printText("A\x84");
  EXPECT_TRUE(cellShows(screen, 5, 10, 'A', 14));
  EXPECT_TRUE(cellShows(screen, 5, 11, 0x84, 14));
  EXPECT_EQ(screen.charAt(5, 10), 'A');
  EXPECT_EQ(screen.charAt(5, 11), 0x84);
  EXPECT_EQ(screen.charColorAt(5, 10), 14);
  EXPECT_EQ(screen.pixel(8 * 11 + 8, 16 * 4), 7);  // the next cell is untouched

  // Colour 0 and a space both erase a cell completely.
  screen.setTextColor(0);
  screen.locate(5, 10);
  screen.printText("A");
  screen.setTextColor(14);
  screen.printText(" ");
  const std::vector<std::uint8_t> blank(kCellWidth * kCellHeight, 0);
  EXPECT_EQ(cellPixels(screen, 5, 10), blank);
  EXPECT_EQ(cellPixels(screen, 5, 11), blank);
  EXPECT_EQ(screen.rowText(5).substr(9, 2), "A ");
  EXPECT_EQ(screen.charColorAt(5, 10), 0);
}

TEST(ScreenText, EightyCharactersAndALineEndAdvanceOneRow) {
  Screen screen = programScreen();
  screen.locate(3, 1);
  screen.printText(std::string(80, 'x'));
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.cursorColumn(), 81);  // the wrap is pending
  screen.endLine();
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.rowText(3), std::string(80, 'x'));
  EXPECT_EQ(screen.rowText(4), std::string(80, ' '));

  // A character written on a pending wrap goes to the next row.
  screen.locate(6, 80);
  screen.writeChar('a');
  screen.writeChar('b');
  EXPECT_EQ(screen.charAt(6, 80), 'a');
  EXPECT_EQ(screen.charAt(7, 1), 'b');
  EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(ScreenText, ATextThatDoesNotFitStartsOnTheNextRow) {
  const struct {
    int fromRow, column;
    std::string text;
    int row, startColumn;  // where the text's first character lands
  } cases[] = {
      {10, 75, "0123456789", 11, 1},  // 10 characters, 6 columns left
      {10, 75, "012345", 10, 75},     // exactly fills the row
      {10, 80, "ab", 11, 1},          // one column left
      // From row 30 below the region the line end scrolls the region and
      // the text starts on its bottom row.
      {30, 72, "0123456789", 28, 1},
      {30, 71, "0123456789", 30, 71},
      // On the region's bottom row the line end scrolls too.
      {28, 75, "0123456789", 28, 1},
  };
  for (const auto& c : cases) {
    Screen screen = programScreen();
    screen.setTextRegion(1, 28);
    screen.locate(c.fromRow, c.column);
    screen.printText(c.text);
    EXPECT_EQ(screen.charAt(c.row, c.startColumn), c.text[0]) << c.text << " at " << c.fromRow;
    EXPECT_EQ(screen.rowText(c.row).substr(c.startColumn - 1, c.text.size()), c.text);
    if (c.row != c.fromRow) {
      EXPECT_EQ(screen.rowText(c.fromRow), std::string(80, ' ')) << c.fromRow;
    }
  }
  // A pending wrap leaves no column: even one character starts a new row.
  Screen wrapped = programScreen();
  wrapped.locate(10, 1);
  wrapped.printText(std::string(80, 'v'));
  wrapped.printText("u");
  EXPECT_EQ(wrapped.charAt(11, 1), 'u');
  EXPECT_EQ(wrapped.cursorRow(), 11);
  EXPECT_EQ(wrapped.cursorColumn(), 2);
  // From column 1 a long text simply wraps.
  Screen screen = programScreen();
  screen.locate(10, 1);
  screen.printText(std::string(100, 'w'));
  EXPECT_EQ(screen.rowText(10), std::string(80, 'w'));
  EXPECT_EQ(screen.rowText(11).substr(0, 21), std::string(20, 'w') + " ");
  EXPECT_EQ(screen.cursorRow(), 11);
  EXPECT_EQ(screen.cursorColumn(), 21);
}

TEST(ScreenText, FormattedNumbersAreWrittenWhereTheCursorIs) {
  Screen screen = programScreen();
  screen.locate(10, 75);
  screen.printUsing("#####.## MHz", {144});
  // No line end first: the text starts at column 75 and wraps.
  EXPECT_EQ(screen.rowText(10).substr(74), "  144.");
  EXPECT_EQ(screen.rowText(11).substr(0, 7), "00 MHz ");
  expectIllegal([&] { screen.printUsing("MHz", {1}); }, "a template without a field");
}

TEST(ScreenText, CarriageReturnAndLineFeedAreLineEnds) {
  Screen screen = programScreen();
  screen.locate(2, 5);
  screen.printText("ab\rcd\nef");
  EXPECT_EQ(screen.rowText(2).substr(0, 7), "    ab ");
  EXPECT_EQ(screen.rowText(3).substr(0, 3), "cd ");
  EXPECT_EQ(screen.rowText(4).substr(0, 3), "ef ");
}

// Text on rows 1, 2 and 28 to 30 and a graphics line on text row 10.
Screen screenWithRows() {
  Screen screen = programScreen();
  screen.setTextRegion(1, 28);
  for (const int row : {1, 2, 28}) {
    screen.locate(row, 1);
    screen.printText("row " + std::to_string(row));
  }
  screen.setTextRegion(1, 30);
  for (const int row : {29, 30}) {
    screen.locate(row, 1);
    screen.printText("row " + std::to_string(row));
  }
  screen.drawLine(WorldPos::at(100, 479 - 150), WorldPos::at(300, 479 - 150), 3);  // pixel row 150
  screen.setTextRegion(1, 28);
  return screen;
}

void expectScrolledOnce(const Screen& screen) {
  EXPECT_EQ(screen.rowText(1).substr(0, 6), "row 2 ");
  EXPECT_EQ(screen.rowText(27).substr(0, 6), "row 28");
  EXPECT_EQ(screen.rowText(28), std::string(80, ' '));
  EXPECT_EQ(screen.rowText(29).substr(0, 6), "row 29");
  EXPECT_EQ(screen.rowText(30).substr(0, 6), "row 30");
  // The graphics moved with the text, 16 pixel rows up.
  EXPECT_EQ(screen.pixel(200, 134), 3);
  EXPECT_EQ(screen.pixel(200, 150), 0);
  // The glyphs too: the freed bottom row is background.
  EXPECT_TRUE(cellShows(screen, 1, 5, '2', 15));
  EXPECT_TRUE(cellShows(screen, 27, 5, '2', 15));
  EXPECT_TRUE(cellShows(screen, 27, 6, '8', 15));
  for (int x = 0; x < kScreenWidth; ++x) {
    for (int y = 27 * 16; y < 28 * 16; ++y) ASSERT_EQ(screen.pixel(x, y), 0);
  }
  EXPECT_TRUE(cellShows(screen, 30, 5, '3', 15));
  EXPECT_EQ(screen.cursorRow(), 28);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenScroll, ALineEndOnTheBottomRowScrollsTheRegion) {
  Screen screen = screenWithRows();
  screen.locate(28, 10);
  const std::uint64_t before = screen.revision();
  screen.endLine();
  expectScrolledOnce(screen);
  EXPECT_GT(screen.revision(), before);
}

TEST(ScreenScroll, ALineEndOnRowThirtyBelowTheRegionScrollsTheRegion) {
  Screen screen = screenWithRows();
  screen.locate(30, 70);
  screen.endLine();
  expectScrolledOnce(screen);
}

// A statement at row 30 below the region scrolls it, as the frame's legend
// does; one that ends in column 80 leaves a wrap that its line end takes.
TEST(ScreenStatement, IsTheCursorMoveTheItemAndTheLineEnd) {
  struct Case {
    int row, column;
    int cursorRow;
  };
  for (const Case c : {Case{30, 70, 28}, Case{5, 71, 6}, Case{28, 1, 28}}) {
    Screen byStatement = screenWithRows();
    Screen bySteps = screenWithRows();
    byStatement.printAt(c.row, c.column, "ten chars.");
    bySteps.locate(c.row, c.column);
    bySteps.printText("ten chars.");
    bySteps.endLine();
    EXPECT_EQ(byStatement.raster(), bySteps.raster()) << c.row << "," << c.column;
    EXPECT_EQ(byStatement.cursorRow(), c.cursorRow) << c.row << "," << c.column;
    EXPECT_EQ(byStatement.cursorColumn(), 1);

    byStatement.printUsingAt(c.row, c.column, "####.#", {2.5f});
    bySteps.locate(c.row, c.column);
    bySteps.printUsing("####.#", {2.5f});
    bySteps.endLine();
    EXPECT_EQ(byStatement.raster(), bySteps.raster()) << c.row << "," << c.column;
  }
}

TEST(ScreenScroll, OnlyTheRowsOfTheRegionMove) {
  Screen screen = programScreen();
  screen.setTextRegion(1, 30);
  for (int row = 1; row <= 30; ++row) {
    screen.locate(row, 1);
    screen.printText(std::to_string(row));
  }
  screen.setTextRegion(5, 8);
  screen.locate(8, 1);
  screen.printText("!");
  screen.endLine();
  const char* expected[] = {"1 ", "2 ", "3 ", "4 ", "6 ", "7 ", "! ", "  ", "9 ", "10"};
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(screen.rowText(row).substr(0, 2), expected[row - 1]) << row;
  }
  EXPECT_EQ(screen.rowText(30).substr(0, 2), "30");
}

TEST(ScreenScroll, AOneRowRegionScrollsIntoBlank) {
  Screen screen = programScreen();
  screen.setTextRegion(4, 4);
  screen.printText("gone");
  screen.endLine();
  EXPECT_EQ(screen.rowText(4), std::string(80, ' '));
  EXPECT_EQ(screen.cursorRow(), 4);
}

TEST(ScreenCursor, LocateAcceptsTheRegionAndRowThirtyBelowIt) {
  const struct {
    int top, bottom, row, column;
    bool accepted;
  } cases[] = {
      {1, 28, 28, 80, true}, {1, 28, 29, 1, false}, {1, 28, 30, 1, true},  {1, 29, 30, 1, true},
      {1, 30, 30, 80, true}, {5, 10, 4, 1, false},  {5, 10, 11, 1, false}, {5, 10, 30, 1, true},
      {1, 28, 0, 1, false},  {1, 28, 1, 0, false},  {1, 28, 1, 81, false}, {1, 30, 31, 1, false},
  };
  for (const auto& c : cases) {
    Screen screen = programScreen();
    screen.setTextRegion(c.top, c.bottom);
    const std::string what = "region " + std::to_string(c.top) + ".." + std::to_string(c.bottom) +
                             " at " + std::to_string(c.row) + "," + std::to_string(c.column);
    if (c.accepted) {
      screen.locate(c.row, c.column);
      EXPECT_EQ(screen.cursorRow(), c.row) << what;
      EXPECT_EQ(screen.cursorColumn(), c.column) << what;
    } else {
      expectIllegal([&] { screen.locate(c.row, c.column); }, what);
    }
  }
}

TEST(ScreenCursor, ATextRegionPutsTheCursorOnItsTopRow) {
  Screen screen = programScreen();
  screen.locate(20, 40);
  screen.setTextRegion(3, 30);
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.cursorColumn(), 1);
  const std::pair<int, int> refused[] = {{0, 10}, {11, 10}, {1, 31}, {-1, 5}};
  for (const auto& region : refused) {
    const int top = region.first, bottom = region.second;
    expectIllegal([&] { screen.setTextRegion(top, bottom); },
                  "region " + std::to_string(top) + ".." + std::to_string(bottom));
  }
  EXPECT_EQ(screen.textTop(), 3);
  EXPECT_EQ(screen.textBottom(), 30);
}

TEST(ScreenCursor, AMarkCoversTheUnderlineOrTheCellAndARestoreRemovesIt) {
  Screen screen = programScreen();
  screen.setTextColor(3);
  screen.locate(12, 7);
  screen.printText("8");
  const std::vector<std::uint8_t> written = cellPixels(screen, 12, 7);

  screen.setTextColor(14);
  screen.markCell(12, 7, false);
  std::vector<std::uint8_t> underlined = written;
  std::fill(underlined.end() - 2 * kCellWidth, underlined.end(), 14);
  EXPECT_EQ(cellPixels(screen, 12, 7), underlined);

  screen.restoreCell(12, 7);
  EXPECT_EQ(cellPixels(screen, 12, 7), written);  // in the colour it was written in

  screen.markCell(12, 7, true);
  EXPECT_EQ(cellPixels(screen, 12, 7), std::vector<std::uint8_t>(kCellWidth * kCellHeight, 14));
  screen.restoreCell(12, 7);
  EXPECT_EQ(cellPixels(screen, 12, 7), written);

  // A blank cell restores to background.
  screen.markCell(12, 8, true);
  screen.restoreCell(12, 8);
  EXPECT_EQ(cellPixels(screen, 12, 8), std::vector<std::uint8_t>(kCellWidth * kCellHeight, 0));
  EXPECT_EQ(screen.charAt(12, 7), '8');
  expectIllegal([&] { screen.markCell(12, 81, false); }, "a mark past the row");
}

TEST(ScreenText, GraphicsLeaveTheCharacterShadowAlone) {
  Screen screen = programScreen();
  screen.locate(1, 1);
  screen.printText("title");
  screen.drawLine(WorldPos::at(0, 470), WorldPos::at(639, 470), 3);
  EXPECT_EQ(screen.rowText(1).substr(0, 6), "title ");
  screen.restoreCell(1, 1);
  EXPECT_TRUE(cellShows(screen, 1, 1, 't', 15));
}

}  // namespace
}  // namespace tunex
