#include <gtest/gtest.h>

#include <string>

#include "screens/schematic_view.h"
#include "tests/screens/screen_fixture.h"

namespace tunex {
namespace {

class SchematicPicture : public ::testing::Test {
 protected:
  void SetUp() override { test::drawFixedMainScreen(s); }
  Screen s = test::startupScreen();
};

// Pixels where the pieces of the schematic meet, with the attribute each
// must hold after the main screen is drawn.
TEST_F(SchematicPicture, PiecesMeetAtTheirPixels) {
  struct Case {
    int x, y, attribute;
    const char* what;
  };
  const Case cases[] = {
      {96, 239, 0, "gap between the plates of the capacitor under the line box"},
      {160, 239, 0, "gap between the plates of the C1 capacitor"},
      {288, 239, 0, "gap between the plates of the C3 capacitor"},
      {88, 237, 3, "upper plate, left end"},
      {104, 241, 3, "lower plate, right end"},
      {160, 207, 3, "top of a vertical capacitor"},
      {160, 271, 3, "ground bar over the lead's end"},
      {152, 271, 3, "ground bar, left end"},
      {168, 271, 3, "ground bar, right end"},
      {288, 272, 0, "nothing below the ground bar"},
      {96, 175, 3, "anchor of the line box"},
      {93, 163, 3, "inside the line box"},
      {99, 187, 3, "inside the line box"},
      {91, 175, 0, "left of the line box"},
      {101, 175, 0, "right of the line box"},
      {96, 144, 3, "upper lead of the line box, just below the node line"},
      {96, 160, 3, "upper lead of the line box"},
      {96, 207, 3, "lower lead of the line box meets the capacitor below"},
      {96, 143, 3, "left end of the node line"},
      {128, 143, 3, "arrow's anchor on the node line, drawn over again"},
      {160, 143, 3, "left junction"},
      {192, 143, 0, "gap between the plates of Cs"},
      {190, 136, 3, "left plate of Cs"},
      {194, 150, 3, "right plate of Cs"},
      {256, 143, 0, "gap between the plates of the varactor"},
      {262, 140, 3, "varactor triangle, upper half"},
      {264, 137, 3, "varactor triangle, upper half near the base"},
      {262, 146, 3, "varactor triangle, lower half"},
      {264, 149, 3, "varactor triangle, lower half near the base"},
      {262, 137, 0, "outside the triangle's upper edge"},
      {262, 149, 0, "outside the triangle's lower edge"},
      {288, 143, 3, "right junction"},
      {160, 79, 3, "top line of the C2 loop, left corner"},
      {224, 79, 3, "top line meets the left lead of C2"},
      {256, 79, 0, "gap between the plates of C2"},
      {288, 79, 3, "top line, right corner"},
      {288, 100, 3, "right side of the C2 loop"},
      {116, 155, 3, "arrow's tail"},
      {140, 131, 3, "arrow's bend"},
      {150, 131, 3, "arrow's tip"},
      {147, 128, 3, "arrow head, upper stroke"},
      {147, 134, 3, "arrow head, lower stroke"},
      {176, 15, 3, "title underline, left end"},
      {464, 15, 3, "title underline, right end"},
      {320, 15, 3, "title underline"},
      {400, 300, 0, "open background (no fill escaped)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(s.pixel(c.x, c.y), c.attribute) << c.what << " at (" << c.x << ", " << c.y << ")";
  EXPECT_NE(s.pixel(175, 15), 3) << "the underline starts on column 176";
  EXPECT_NE(s.pixel(465, 15), 3) << "the underline ends on column 464";
}

TEST_F(SchematicPicture, UnderlineRunsUnbrokenBelowTheTitle) {
  for (int x = 176; x <= 464; ++x) EXPECT_EQ(s.pixel(x, 15), 3) << "column " << x;
}

TEST_F(SchematicPicture, VaractorTriangleIsSolidAboveAndBelowItsLead) {
  // Tip on the right plate at (258, 143), base on column 265 from 136 to 150.
  for (int x = 259; x <= 265; ++x) {
    const int half = x - 258;
    for (int y = 143 - half; y <= 143 + half; ++y)
      EXPECT_EQ(s.pixel(x, y), 3) << "(" << x << ", " << y << ")";
  }
}

TEST_F(SchematicPicture, JunctionsShowAsDotsOffTheWires) {
  for (int cx : {160, 288}) {
    int dotPixels = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (dx != 0 && dy != 0 && s.pixel(cx + dx, 143 + dy) == 3) ++dotPixels;
    EXPECT_GE(dotPixels, 4) << "junction at column " << cx;
  }
}

// Every lit pixel outside a written text cell lies within the outline of a
// symbol or on a wire: a symbol drawn off its place or a fill that ran out
// of its outline shows up here, wherever it lands.
TEST_F(SchematicPicture, NothingIsDrawnOutsideTheSymbolsAndWires) {
  struct Box {
    int x1, y1, x2, y2;
    const char* what;
  };
  const Box boxes[] = {
      {88, 207, 104, 271, "capacitor under the line box, with its ground bar"},
      {152, 207, 168, 271, "C1 capacitor, with its ground bar"},
      {280, 207, 296, 271, "C3 capacitor, with its ground bar"},
      {92, 144, 100, 207, "line box with its leads"},
      {224, 136, 288, 150, "varactor with its leads"},
      {160, 136, 224, 150, "Cs capacitor with its leads"},
      {224, 72, 288, 86, "C2 capacitor with its leads"},
      {116, 128, 150, 155, "Cp arrow"},
      {96, 143, 160, 143, "node line from the line box"},
      {160, 79, 160, 207, "left node's vertical wires"},
      {288, 79, 288, 207, "right node's vertical wires"},
      {160, 79, 224, 79, "top line of the C2 loop"},
      {158, 141, 162, 145, "left junction"},
      {286, 141, 290, 145, "right junction"},
      {176, 15, 464, 15, "title underline"},
  };
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      if (s.pixel(x, y) == 0 || s.charAt(y / kCellHeight + 1, x / kCellWidth + 1) != ' ') continue;
      bool placed = false;
      for (const Box& b : boxes)
        placed = placed || (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2);
      ASSERT_TRUE(placed) << "stray pixel at (" << x << ", " << y << ")";
    }
}

// Below the ground bars only text is drawn: every lit pixel lies in a cell
// that holds a character.
TEST_F(SchematicPicture, NothingButTextAndFrameBelowTheGroundBars) {
  for (int y = 272; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (s.pixel(x, y) != 0) {
        ASSERT_NE(s.charAt(y / 16 + 1, x / 8 + 1), ' ') << "(" << x << ", " << y << ")";
      }
  EXPECT_EQ(s.rowText(28), test::kBlankRow);
  EXPECT_TRUE(test::rowIsBackground(s, 28));
}

TEST_F(SchematicPicture, NamesHeadingsAndUnitsStandBesideTheirSymbols) {
  struct Case {
    int row, column;
    const char* text;
    int color;
  };
  const Case cases[] = {
      {15, 23, "C1", 3},
      {16, 23, "L1", 3},
      {15, 3, "Ct", 3},
      {16, 3, "Lt", 3},
      {15, 39, "C3", 3},
      {16, 39, "L3", 3},
      {8, 16, "Cp", 3},
      {3, 3, "TL:", 3},
      {4, 3, "Zo", 3},
      {5, 3, "sl", 3},
      {6, 3, "fo", 3},
      {9, 39, "Cv", 3},
      {10, 39, "Lv", 3},
      {7, 23, "Cs", 3},
      {8, 23, "Ls", 3},
      {3, 28, "C2", 3},
      {4, 28, "L2", 3},
      {22, 45, "Cv", 3},
      {24, 45, "Cp", 3},
      {25, 45, "Xp", 3},
      {27, 45, "fres", 3},
      {20, 56, "1        2        3", 3},
      {19, 3, "C /pF,  L /nH", 7},
      {22, 77, "pF", 7},
      {24, 77, "pF", 7},
      {25, 77, "ohm", 7},
      {27, 77, "MHz", 7},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    EXPECT_EQ(s.rowText(c.row).substr(c.column - 1, text.size()), text)
        << "row " << c.row << " column " << c.column;
    EXPECT_EQ(s.charColorAt(c.row, c.column), c.color) << c.text;
    // Value fields start two columns right of a name; they must be free.
    EXPECT_EQ(s.charAt(c.row, c.column + int(text.size())), ' ') << c.text;
  }
  EXPECT_EQ(s.textColor(), 7);
}

TEST(SchematicView, PaletteRestoresTheMainScreenColoursAfterADump) {
  Screen s = test::startupScreen();
  const auto opened = s.palette();
  s.setPalette(0, 0);
  SchematicView::setPalette(s);
  EXPECT_EQ(s.palette()[0], (Rgb6{0, 0, 40}));
  EXPECT_EQ(s.palette()[14], (Rgb6{50, 50, 0}));
  EXPECT_EQ(s.palette()[3], (Rgb6{0, 50, 40}));
  for (int entry : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15})
    EXPECT_EQ(s.palette()[entry], opened[entry]) << "entry " << entry;
}

TEST(SchematicView, EachSymbolCleansItsAnchorBeforeDrawing) {
  // A symbol drawn over a lit area still shows its own gap, because it
  // starts on the background point of its anchor.
  Screen s = test::startupScreen();
  s.clearScreen();
  s.setTextColor(3);
  s.paint(WorldPos::at(320, 240), 3, 3);
  SchematicView::capacitorVertical(s, 20, 15, 16, 3);
  EXPECT_EQ(s.pixel(320, 239), 0);
}

}  // namespace
}  // namespace tunex
