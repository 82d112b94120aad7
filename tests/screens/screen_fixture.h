#pragma once
// A screen set up as the program sets it up at start, and the fixed part of
// the main screen drawn on it in the program's order.

#include <string>

#include "display/screen.h"
#include "screens/schematic_view.h"
#include "screens/status_frame.h"
#include "tests/support/test_support.h"

namespace tunex::test {

// Clear, palette, frame and schematic, without value fields.
inline void drawFixedMainScreen(Screen& s) {
  s.clearGraphicsViewport();
  s.clearScreen();
  SchematicView::setPalette(s);
  StatusFrame::draw(s);
  SchematicView::draw(s);
}

inline const std::string kBlankRow(80, ' ');

// Whether every pixel of a text row holds attribute 0.
inline bool rowIsBackground(const Screen& s, int row) {
  for (int y = (row - 1) * kCellHeight; y < row * kCellHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (s.pixel(x, y) != 0) return false;
  return true;
}

// Whether the pixels of a text row equal those of another row of a snapshot,
// over the columns first..last.
inline bool rowPixelsEqual(const Screen& now, int row, const Screen& before, int beforeRow,
                           int first = 1, int last = kTextColumns) {
  for (int dy = 0; dy < kCellHeight; ++dy)
    for (int x = (first - 1) * kCellWidth; x < last * kCellWidth; ++x)
      if (now.pixel(x, (row - 1) * kCellHeight + dy) !=
          before.pixel(x, (beforeRow - 1) * kCellHeight + dy))
        return false;
  return true;
}

}  // namespace tunex::test
