// The drawing operations on world positions: mapping, points, lines,
// circles and fills, and their clipping to the graphics viewport.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/failure.h"
#include "display/screen.h"
#include "tests/display/test_screen_util.h"

namespace tunex {
namespace {

using test::PixelSet;
using test::pixelsOf;
using test::programScreen;

// World (x, y) of the program's window at pixel (column, row).
WorldPos atPixel(int column, int row) {
  return WorldPos::at(static_cast<float>(column), static_cast<float>(479 - row));
}

void expectFailure(auto&& action, FailureCode code, const char* what) {
  try {
    action();
    ADD_FAILURE() << "no failure for " << what;
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), code) << what;
  }
}

TEST(ScreenWorld, TheProgramsWindowPutsYZeroOnTheBottomRow) {
  Screen screen = programScreen();
  screen.drawLine(WorldPos::at(10, 0), WorldPos::at(10, 479), 3);
  EXPECT_EQ(pixelsOf(screen, 3).size(), std::size_t{480});
  screen.drawLine(WorldPos::at(0, 0), WorldPos::at(639, 0), 4);
  EXPECT_EQ(screen.pixel(0, 479), 4);
  EXPECT_EQ(screen.pixel(639, 479), 4);
  EXPECT_EQ(screen.pen(), (PixelPos{639, 479}));
}

TEST(ScreenWorld, AWindowMapsOntoTheViewportRoundedToTheNearestPixel) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(100, 100, 199, 199);
  screen.setWorldWindow(0, 0, 10, 10);
  const struct {
    float x, y;
    PixelPos pixel;
  } cases[] = {
      {0, 10, {100, 100}},                         // top left of the window
      {10, 0, {199, 199}},                         // bottom right
      {5, 5, {150, 150}},                          // 149.5 rounds up
      {1, 9, {110, 110}},                          // 109.9
      {1.01f, 9, {110, 110}}, {-1, 11, {90, 90}},  // outside the viewport: the pen still goes there
  };
  for (const auto& c : cases) {
    screen.plotBackground(WorldPos::at(c.x, c.y));
    EXPECT_EQ(screen.pen(), c.pixel) << c.x << "," << c.y;
    EXPECT_EQ(screen.lastWorldPoint().x, c.x);
    EXPECT_EQ(screen.lastWorldPoint().y, c.y);
  }
  // The window set, the last world point is the pen in world units.
  screen.setWorldWindow(0, 0, 99, 99);
  EXPECT_FLOAT_EQ(screen.lastWorldPoint().x, -10);
  EXPECT_FLOAT_EQ(screen.lastWorldPoint().y, 109);
}

TEST(ScreenWorld, RelativePositionsCountFromTheLastWorldPoint) {
  Screen screen = programScreen();
  screen.plotBackground(atPixel(100, 200));
  screen.drawLine(WorldPos::step(0, 0), WorldPos::step(10, 5), 3);
  // The end point counts from the start point, which is the last point.
  EXPECT_EQ(screen.pixel(100, 200), 3);
  EXPECT_EQ(screen.pixel(110, 195), 3);
  EXPECT_EQ(screen.pen(), (PixelPos{110, 195}));
  screen.paint(WorldPos::step(1, 1), 5, 9);
  EXPECT_EQ(screen.pen(), (PixelPos{111, 194}));
  screen.drawCircle(WorldPos::step(-11, 6), 2, 6);
  EXPECT_EQ(screen.pen(), (PixelPos{100, 188}));
  EXPECT_EQ(screen.lastWorldPoint().x, 100);
  EXPECT_EQ(screen.lastWorldPoint().y, 479 - 188);
}

TEST(ScreenDraw, EachOperationSetsTheDrawingColour) {
  Screen screen = programScreen();
  screen.setTextColor(3);
  screen.drawLine(atPixel(0, 0), atPixel(5, 0));
  EXPECT_EQ(screen.drawingColor(), 3);
  EXPECT_EQ(screen.pixel(5, 0), 3);  // the text colour by default
  screen.drawCircle(atPixel(50, 50), 2, 9);
  EXPECT_EQ(screen.drawingColor(), 9);
  screen.plotBackground(atPixel(5, 0));
  EXPECT_EQ(screen.drawingColor(), 0);
  EXPECT_EQ(screen.pixel(5, 0), 0);
  screen.paint(atPixel(300, 300), 4);
  EXPECT_EQ(screen.drawingColor(), 4);
}

TEST(ScreenDraw, ALineIncludesBothEndsOnTheClosestPixels) {
  const struct {
    PixelPos from, to;
    PixelSet pixels;
  } cases[] = {
      {{10, 10}, {15, 12}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}}},
      {{15, 12}, {10, 10}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}}},
      {{20, 20}, {20, 20}, {{20, 20}}},
      {{30, 30}, {27, 33}, {{30, 30}, {29, 31}, {28, 32}, {27, 33}}},
      {{40, 40}, {41, 45}, {{40, 40}, {40, 41}, {40, 42}, {41, 43}, {41, 44}, {41, 45}}},
  };
  for (const auto& c : cases) {
    Screen screen = programScreen();
    screen.drawLine(atPixel(c.from.x, c.from.y), atPixel(c.to.x, c.to.y), 3);
    EXPECT_EQ(pixelsOf(screen, 3), c.pixels) << c.from.x << "," << c.from.y;
    EXPECT_EQ(screen.pen(), c.to);
  }
}

// Lines whose ideal path passes exactly halfway between two pixels, where
// the closest pixel is a tie: both directions must settle it alike.
TEST(ScreenDraw, ALineCoversTheSamePixelsWhicheverEndItStartsFrom) {
  const PixelPos a{100, 100};
  const PixelPos ends[] = {{108, 104}, {108, 96},  {92, 104}, {92, 96},  {104, 108},
                           {96, 108},  {108, 102}, {106, 97}, {100, 90}, {110, 100}};
  for (const PixelPos b : ends) {
    Screen forth = programScreen(), back = programScreen();
    forth.drawPixelLine(a, b, 3);
    back.drawPixelLine(b, a, 3);
    const PixelSet pixels = pixelsOf(forth, 3);
    EXPECT_EQ(pixelsOf(back, 3), pixels) << b.x << "," << b.y;
    // Still the closest pixels: one per step of the longer axis, none
    // farther than half a pixel from the ideal line.
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(steps + 1));
    for (const auto& [x, y] : pixels) {
      const double off = std::abs(dx) >= std::abs(dy)
                             ? std::fabs(y - a.y - double(dy) * (x - a.x) / dx)
                             : std::fabs(x - a.x - double(dx) * (y - a.y) / dy);
      EXPECT_LE(off, 0.5) << b.x << "," << b.y << ": " << x << "," << y;
    }
  }
}

TEST(ScreenDraw, DrawingIsClippedToTheViewport) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(100, 100, 199, 199);
  screen.drawPixelLine({0, 150}, {639, 150}, 3);
  EXPECT_EQ(pixelsOf(screen, 3).size(), std::size_t{100});
  EXPECT_EQ(screen.pixel(100, 150), 3);
  EXPECT_EQ(screen.pixel(99, 150), 0);
  screen.drawPixelLine({-5000, -5000}, {5000, 5000}, 4);
  EXPECT_EQ(pixelsOf(screen, 4).size(), std::size_t{100});
  // A circle around a corner shows only its part inside.
  screen.setWorldWindow(100, 280, 199, 379);  // one world unit per pixel
  screen.drawCircle(WorldPos::at(100, 379), 2, 5);
  EXPECT_EQ(pixelsOf(screen, 5), (PixelSet{{100, 102}, {101, 102}, {102, 101}, {102, 100}}));
}

TEST(ScreenDraw, ACircleOfRadiusTwoIsARingOfTwelvePixels) {
  Screen screen = programScreen();
  screen.drawCircle(atPixel(160, 143), 2.0f, 3);
  const PixelSet ring = {{158, 142}, {158, 143}, {158, 144}, {162, 142}, {162, 143}, {162, 144},
                         {159, 141}, {160, 141}, {161, 141}, {159, 145}, {160, 145}, {161, 145}};
  EXPECT_EQ(pixelsOf(screen, 3), ring);
  EXPECT_EQ(screen.pen(), (PixelPos{160, 143}));
}

TEST(ScreenDraw, ACirclesRadiusIsInWorldXUnits) {
  Screen screen = programScreen();
  screen.setWorldWindow(0, 0, 319.5f, 479);  // two pixels per x unit
  screen.drawCircle(WorldPos::at(100, 240), 3, 3);
  const PixelSet drawn = pixelsOf(screen, 3);
  EXPECT_TRUE(drawn.count({200 + 6, 239}));
  EXPECT_TRUE(drawn.count({200 - 6, 239}));
  EXPECT_TRUE(drawn.count({200, 239 + 6}));
  EXPECT_TRUE(drawn.count({200, 239 - 6}));
  for (const auto& [x, y] : drawn) {
    const int dx = x - 200, dy = y - 239;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 6, 0.75) << x << "," << y;
  }
  screen.drawCircle(WorldPos::at(100, 240), 0, 4);
  EXPECT_EQ(pixelsOf(screen, 4), (PixelSet{{200, 239}}));
  expectFailure([&] { screen.drawCircle(WorldPos::at(100, 240), -1, 4); },
                FailureCode::IllegalFunctionCall, "negative radius");
}

// A closed outline in colour 3: the rectangle (50, 50)-(60, 58).
Screen screenWithBox() {
  Screen screen = programScreen();
  screen.drawPixelLine({50, 50}, {60, 50}, 3);
  screen.drawPixelLine({60, 50}, {60, 58}, 3);
  screen.drawPixelLine({60, 58}, {50, 58}, 3);
  screen.drawPixelLine({50, 58}, {50, 50}, 3);
  return screen;
}

TEST(ScreenPaint, AFillStopsAtTheBorderColour) {
  Screen screen = screenWithBox();
  screen.setTextColor(3);
  screen.paint(atPixel(55, 54));
  EXPECT_EQ(pixelsOf(screen, 3).size(), std::size_t{11 * 9});
  EXPECT_EQ(screen.pixel(49, 54), 0);
  EXPECT_EQ(screen.pen(), (PixelPos{55, 54}));

  // A paint colour apart from the border colour fills the inside only, also
  // where the inside already holds the paint colour.
  Screen other = screenWithBox();
  other.drawPixelLine({52, 52}, {58, 52}, 5);
  other.paint(atPixel(55, 55), 5, 3);
  EXPECT_EQ(pixelsOf(other, 5).size(), std::size_t{9 * 7});
  EXPECT_EQ(pixelsOf(other, 3).size(), std::size_t{2 * 11 + 2 * 7});
}

TEST(ScreenPaint, SeedsOnTheBorderOrOutsideTheViewportFillNothing) {
  Screen screen = screenWithBox();
  const std::vector<std::uint8_t> before = screen.raster();
  screen.paint(atPixel(50, 54), 3, 3);  // on the outline
  EXPECT_EQ(screen.raster(), before);
  EXPECT_EQ(screen.pen(), (PixelPos{50, 54}));

  screen.setGraphicsViewport(0, 0, 100, 100);
  screen.setWorldWindow(0, 379, 100, 479);  // one world unit per pixel
  screen.paint(atPixel(300, 300), 4, 4);    // outside the viewport
  EXPECT_EQ(screen.raster(), before);
  EXPECT_EQ(screen.pen(), (PixelPos{300, 300}));
}

TEST(ScreenPaint, AFillGoesOnlyThroughSidesNotCorners) {
  Screen screen = programScreen();
  screen.setGraphicsViewport(0, 0, 99, 99);
  screen.setWorldWindow(0, 380, 99, 479);     // one world unit per pixel
  screen.drawPixelLine({0, 99}, {99, 0}, 3);  // a diagonal across the viewport
  screen.paint(atPixel(10, 10), 4, 3);
  const std::size_t above = 99 * 100 / 2;  // pixels with x + y < 99
  EXPECT_EQ(pixelsOf(screen, 4).size(), above);
  EXPECT_EQ(screen.pixel(90, 90), 0);
  // The viewport limits the fill as a border would.
  EXPECT_EQ(screen.pixel(10, 100), 0);
}

TEST(ScreenPaint, AFillOfTheWholeScreenCompletes) {
  Screen screen = programScreen();
  screen.paint(atPixel(0, 0), 6, 1);
  EXPECT_EQ(pixelsOf(screen, 6).size(), std::size_t{kScreenWidth * kScreenHeight});
}

TEST(ScreenDraw, ColoursAndPositionsOutOfRangeAreRefused) {
  Screen screen = programScreen();
  expectFailure([&] { screen.drawLine(atPixel(0, 0), atPixel(1, 1), 16); },
                FailureCode::IllegalFunctionCall, "line colour 16");
  expectFailure([&] { screen.paint(atPixel(0, 0), 3, -1); }, FailureCode::IllegalFunctionCall,
                "border -1");
  expectFailure(
      [&] {
        screen.drawPixelLine({0, 0}, {1, 1}, 16);
      },
      FailureCode::IllegalFunctionCall, "pixel line colour 16");
  expectFailure([&] { screen.plotBackground(WorldPos::at(1e9f, 0)); }, FailureCode::Overflow,
                "a point far off the screen");
  expectFailure([&] { screen.drawLine(WorldPos::at(NAN, 0), atPixel(1, 1), 3); },
                FailureCode::Overflow, "a point that is not a number");
  expectFailure([&] { screen.drawCircle(atPixel(0, 0), 1e9f, 3); }, FailureCode::Overflow,
                "a huge circle");
  EXPECT_TRUE(pixelsOf(screen, 3).empty());
}

TEST(ScreenDraw, EveryDrawingMakesANewRevision) {
  Screen screen = programScreen();
  std::uint64_t last = screen.revision();
  const auto grew = [&] {
    const bool g = screen.revision() > last;
    last = screen.revision();
    return g;
  };
  screen.plotBackground(atPixel(1, 1));
  EXPECT_TRUE(grew());
  screen.drawLine(atPixel(1, 1), atPixel(5, 5), 3);
  EXPECT_TRUE(grew());
  screen.drawCircle(atPixel(50, 50), 2, 3);
  EXPECT_TRUE(grew());
  screen.paint(atPixel(50, 50), 3);
  EXPECT_TRUE(grew());
  screen.writeChar('x');
  EXPECT_TRUE(grew());
  screen.clearGraphicsViewport();
  EXPECT_TRUE(grew());
}

}  // namespace
}  // namespace tunex
