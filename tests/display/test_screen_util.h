#pragma once
// Small helpers for the screen tests: a screen set up as the program sets it
// up, and readers of pixel sets and cell contents.

#include <set>
#include <utility>

#include "display/screen.h"
#include "tests/support/test_support.h"

namespace tunex::test {

// Opened, whole-screen viewport filled with 7 and bordered with 15, the
// program's world window, then cleared: the state the main screen starts from.
inline Screen programScreen() {
  Screen screen = startupScreen();
  screen.clearScreen();
  return screen;
}

using PixelSet = std::set<std::pair<int, int>>;  // (column, row)

// Every pixel of the screen that holds the attribute.
inline PixelSet pixelsOf(const Screen& screen, int attribute) {
  PixelSet out;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.pixel(x, y) == attribute) out.insert({x, y});
    }
  }
  return out;
}

// Whether the cell shows the glyph in the colour, on attribute 0.
inline bool cellShows(const Screen& screen, int row, int column, std::uint8_t ch, int color) {
  const auto& glyph = consoleFont().glyphs[ch];
  for (int r = 0; r < kCellHeight; ++r) {
    for (int c = 0; c < kCellWidth; ++c) {
      const bool set = (glyph[r] >> (7 - c)) & 1;
      const int want = set ? color : 0;
      if (screen.pixel((column - 1) * kCellWidth + c, (row - 1) * kCellHeight + r) != want) {
        return false;
      }
    }
  }
  return true;
}

// The attributes of one text cell's pixels, row by row.
inline std::vector<std::uint8_t> cellPixels(const Screen& screen, int row, int column) {
  std::vector<std::uint8_t> out;
  for (int r = 0; r < kCellHeight; ++r) {
    for (int c = 0; c < kCellWidth; ++c) {
      out.push_back(screen.pixel((column - 1) * kCellWidth + c, (row - 1) * kCellHeight + r));
    }
  }
  return out;
}

}  // namespace tunex::test
