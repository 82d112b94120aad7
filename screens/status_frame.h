#pragma once
// The main screen's frame (shaded title row, rule on row 29, key legend on
// row 30, text region 1..28) and the reshaping of the screen for a dump.
// No state; the schematic and the values are drawn by others.

#include "core/next_step.h"

namespace tunex {

class Screen;

class StatusFrame {
 public:
  static void draw(Screen& screen);
  // Expects palette entry 0 already black. Returns NextStep::Poll.
  static NextStep enterDumpMode(Screen& screen);
};

}  // namespace tunex
