#include "screens/wh_message.h"

#include <string_view>

#include "core/microstrip_line.h"
#include "display/key_event.h"
#include "display/screen.h"
#include "screens/screen_layout.h"

namespace tunex {
namespace {

constexpr int kBoxColor = layout::kRuleColor;
// The box grows from this pixel by one pixel left and right and half a pixel
// up and down per outline, until it looks filled.
constexpr int kBoxCentreX = 310;
constexpr int kBoxCentreY = 170;
constexpr int kBoxOutlines = 200;

constexpr int kTextColumn = 30;
constexpr int kTitleRow = 12;
constexpr int kHintRow = 13;
constexpr std::string_view kTitle = "w/h alue ylitetty";
// 132 is the a-umlaut of the console's character set.
constexpr std::string_view kHint = "kuittaa jollakin n\x84pp\x84imell\x84";

void drawOutline(Screen& screen, int x1, int y1, int x2, int y2) {
  screen.drawPixelLine({x1, y1}, {x2, y1}, kBoxColor);
  screen.drawPixelLine({x2, y1}, {x2, y2}, kBoxColor);
  screen.drawPixelLine({x2, y2}, {x1, y2}, kBoxColor);
  screen.drawPixelLine({x1, y2}, {x1, y1}, kBoxColor);
}

}  // namespace

bool widthRatioInRange(const ResonatorParams& p) { return lineRatioValid(p.w, p.h); }

void showWidthRatioMessage(Screen& screen, KeySource& keys) {
  screen.clearGraphicsViewport();
  screen.setTextColor(kBoxColor);
  for (int i = 0; i < kBoxOutlines; ++i) {
    const int dy = (i + 1) / 2;
    drawOutline(screen, kBoxCentreX - i, kBoxCentreY - dy, kBoxCentreX + i, kBoxCentreY + dy);
  }
  screen.printAt(kTitleRow, kTextColumn, kTitle);
  screen.printAt(kHintRow, kTextColumn, kHint);
  while (keys.pollKey().isNone()) {
  }
}

}  // namespace tunex
