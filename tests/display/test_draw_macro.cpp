#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/failure.h"
#include "display/draw_macro.h"
#include "display/screen.h"
#include "tests/display/test_screen_util.h"

namespace tunex {
namespace {

using test::PixelSet;
using test::pixelsOf;
using test::programScreen;

constexpr PixelPos kP{320, 240};  // the pen after the program's set-up

// The pixels from kP + (x1, y1) to kP + (x2, y2) along a row, column or diagonal.
PixelSet stroke(int x1, int y1, int x2, int y2) {
  PixelSet out;
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  const int sx = (x2 > x1) - (x2 < x1), sy = (y2 > y1) - (y2 < y1);
  for (int i = 0; i <= steps; ++i) out.insert({kP.x + x1 + i * sx, kP.y + y1 + i * sy});
  return out;
}

PixelSet joined(std::initializer_list<PixelSet> parts) {
  PixelSet out;
  for (const auto& p : parts) out.insert(p.begin(), p.end());
  return out;
}

struct MacroCase {
  std::string commands;
  PixelSet drawn;    // the pixels in colour 3
  PixelPos penMove;  // where the pen ends, from kP
};

const MacroCase kMacroCases[] = {
    {"bm-2,-7 d14", stroke(-2, -7, -2, 7), {-2, 7}},
    {"e7", stroke(0, 0, 7, -7), {7, -7}},
    {"bm-8,-2 r16 bm+0,+4 l16", joined({stroke(-8, -2, 8, -2), stroke(8, 2, -8, 2)}), {-8, 2}},
    {"u", stroke(0, 0, 0, -1), {0, -1}},
    {"f3 g3 h3", joined({stroke(0, 0, 3, 3), stroke(3, 3, 0, 6), stroke(0, 6, -3, 3)}), {-3, 3}},
    {"l2 r4", stroke(-2, 0, 2, 0), {2, 0}},
    {"u-3", stroke(0, 0, 0, 3), {0, 3}},
    {"m+4,0", stroke(0, 0, 4, 0), {4, 0}},
    {"m-5,+2",
     {{kP.x, kP.y},
      {kP.x - 1, kP.y},
      {kP.x - 2, kP.y + 1},
      {kP.x - 3, kP.y + 1},
      {kP.x - 4, kP.y + 2},
      {kP.x - 5, kP.y + 2}},
     {-5, 2}},
    {"bm-0,6", {}, {0, 6}},
    {"bm-4,-31", {}, {-4, -31}},
    // The B prefix holds for one move only.
    {"br2 r2", stroke(2, 0, 4, 0), {4, 0}},
    {"b u5 bd5", {}, {0, 0}},
    // Blanks anywhere between the parts, letters in either case.
    {"B M -8 , -2 R 16", stroke(-8, -2, 8, -2), {8, -2}},
    {"BM-8,-2R16", stroke(-8, -2, 8, -2), {8, -2}},
    {"", {}, {0, 0}},
    {"   ", {}, {0, 0}},
    {"u0", {{kP.x, kP.y}}, {0, 0}},
};

TEST(DrawMacro, MovesAndDrawsInPixelSteps) {
  for (const auto& c : kMacroCases) {
    Screen screen = programScreen();
    DrawMacro::run(screen, "c3");
    DrawMacro::run(screen, c.commands);
    EXPECT_EQ(pixelsOf(screen, 3), c.drawn) << c.commands;
    EXPECT_EQ(screen.pen(), (PixelPos{kP.x + c.penMove.x, kP.y + c.penMove.y})) << c.commands;
  }
}

TEST(DrawMacro, AnAbsoluteMoveCountsFromTheViewportsCorner) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(100, 50, 300, 250);
  DrawMacro::run(screen, "c3 bm10,20 m12,20");
  EXPECT_EQ(pixelsOf(screen, 3), (PixelSet{{110, 70}, {111, 70}, {112, 70}}));
  EXPECT_EQ(screen.pen(), (PixelPos{112, 70}));
}

TEST(DrawMacro, TheNextStringContinuesFromThePen) {
  Screen screen = programScreen();
  DrawMacro::run(screen, "c3 r2");
  DrawMacro::run(screen, "r2");
  EXPECT_EQ(pixelsOf(screen, 3), stroke(0, 0, 4, 0));
}

TEST(DrawMacro, TheColourCommandTakesANumberOrTheCallersValue) {
  const struct {
    std::string commands;
    std::optional<int> value;
    int color;
  } cases[] = {
      {"c3", {}, 3},  {"C14", {}, 14}, {"c20", {}, 15}, {"c=", 3, 3},      {"C=", 14, 14},
      {"c=", 99, 15}, {"c 7", {}, 7},  {"c=", 0, 0},    {"c3 c=", 12, 12},
  };
  for (const auto& c : cases) {
    Screen screen = programScreen();
    DrawMacro::run(screen, c.commands, c.value);
    EXPECT_EQ(screen.drawingColor(), c.color) << c.commands;
    DrawMacro::run(screen, "r1");
    EXPECT_EQ(screen.pixel(kP.x + 1, kP.y), c.color) << c.commands;
  }
}

TEST(DrawMacro, WithoutAColourItDrawsInTheColourOfTheLastOperation) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(0, 0, 639, 479, 7);
  screen.setWorldWindow(0, 0, 639, 479);
  screen.drawLine(WorldPos::at(0, 0), WorldPos::at(5, 0), 3);
  DrawMacro::run(screen, "r5");
  EXPECT_EQ(screen.pixel(10, 479), 3);
  // After a background point the drawing colour is 0, the background.
  screen.plotBackground(WorldPos::at(100, 100));
  DrawMacro::run(screen, "r5");
  for (int x = 100; x <= 105; ++x) EXPECT_EQ(screen.pixel(x, 379), 0) << x;
  EXPECT_EQ(screen.pixel(106, 379), 7);
}

TEST(DrawMacro, ItNeverMovesTheLastWorldPoint) {
  // The line box of the schematic: its fill counts from the anchor, not
  // from where the command strings left the pen.
  Screen screen = programScreen();
  screen.setTextColor(3);
  const WorldPos anchor = WorldPos::at(96, 479 - 175);
  screen.plotBackground(anchor);
  DrawMacro::run(screen, "c=", 3);
  DrawMacro::run(screen, "m+4,0 d14 l8 u28 r8 d14");
  DrawMacro::run(screen, "bm-4,-31 d16");
  DrawMacro::run(screen, "bm+0,+30 d17");
  EXPECT_EQ(screen.pen(), (PixelPos{96, 175 + 32}));
  EXPECT_EQ(screen.lastWorldPoint().x, anchor.x);
  EXPECT_EQ(screen.lastWorldPoint().y, anchor.y);
  screen.paint(WorldPos::step(-3, 4));
  EXPECT_EQ(screen.pen(), (PixelPos{93, 171}));
  for (int y = 175 - 14; y <= 175 + 14; ++y) {
    for (int x = 96 - 4; x <= 96 + 4; ++x) ASSERT_EQ(screen.pixel(x, y), 3) << x << "," << y;
  }
  EXPECT_EQ(screen.pixel(96 - 5, 175), 0);
  EXPECT_EQ(screen.pixel(96, 175 - 32), 0);
  EXPECT_EQ(pixelsOf(screen, 3).size(), std::size_t{9 * 29 + 17 + 18});
}

TEST(DrawMacro, TheVaractorsTriangleFillsSolidOnBothSidesOfItsLead) {
  Screen screen = programScreen();
  screen.setTextColor(3);
  screen.plotBackground(WorldPos::at(256, 479 - 143));
  DrawMacro::run(screen, "c=", 3);
  for (const char* s :
       {"bm-2,-7 d14 bm+4,+0 u14", "bm+0,+7 r30", "bm-34,+0 l30", "bm+34,+0 e7 d14 h7"}) {
    DrawMacro::run(screen, s);
  }
  screen.paint(WorldPos::step(6, 3));
  screen.paint(WorldPos::step(0, -4));
  for (int x = 2; x <= 9; ++x) {
    for (int y = -(x - 2); y <= x - 2; ++y) {
      ASSERT_EQ(screen.pixel(256 + x, 143 + y), 3) << x << "," << y;
    }
  }
  EXPECT_EQ(screen.pixel(256 + 6, 143 - 5), 0);
  EXPECT_EQ(screen.pixel(256 + 6, 143 + 5), 0);
  EXPECT_EQ(screen.pixel(256, 143), 0);  // the gap between the plates
}

TEST(DrawMacro, DrawingOffTheViewportIsClipped) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(300, 200, 340, 280);
  DrawMacro::run(screen, "c3 bm-100,+0 r200");
  EXPECT_EQ(pixelsOf(screen, 3), stroke(-20, 0, 20, 0));
  EXPECT_EQ(screen.pen(), (PixelPos{420, 240}));
}

TEST(DrawMacro, AMalformedTextIsAnIllegalFunctionCall) {
  const struct {
    std::string commands;
    std::optional<int> value;
  } cases[] = {
      {"x", {}},   {"u5 q", {}},  {"m5", {}},         {"m+5", {}},  {"m+5,", {}},
      {"m,5", {}}, {"m+5;5", {}}, {"c", {}},          {"c-1", {}},  {"c=", {}},
      {"c=", -2},  {"u+", {}},    {"u99999", {}},     {"s4", {}},   {"p3,3", {}},
      {"u5,", {}}, {"r1.5", {}},  {"bm+40000,0", {}}, {"ta90", {}}, {"n u5", {}},
  };
  for (const auto& c : cases) {
    Screen screen = programScreen();
    try {
      DrawMacro::run(screen, c.commands, c.value);
      ADD_FAILURE() << "no failure for \"" << c.commands << "\"";
    } catch (const Failure& f) {
      EXPECT_EQ(f.code(), FailureCode::IllegalFunctionCall) << c.commands;
    }
  }
}

TEST(DrawMacro, ThePenStaysWithinReach) {
  Screen screen = programScreen();
  // Moves add up; one that would take the pen out of reach is refused.
  DrawMacro::run(screen, "br30000");
  EXPECT_EQ(screen.pen(), (PixelPos{30320, 240}));
  EXPECT_THROW(DrawMacro::run(screen, "br3000"), Failure);
  EXPECT_EQ(screen.pen(), (PixelPos{30320, 240}));
  DrawMacro::run(screen, "c3 l30000");
  EXPECT_EQ(pixelsOf(screen, 3), stroke(0, 0, 319, 0));
}

}  // namespace
}  // namespace tunex
