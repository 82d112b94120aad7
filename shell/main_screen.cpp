#include "shell/main_screen.h"

#include <array>
#include <string>

#include "screens/value_fields.h"
#include "display/screen.h"
#include "screens/schematic_view.h"
#include "screens/status_frame.h"

namespace tunex {
namespace {

constexpr int kSchematicColor = 3;
constexpr int kValueColor = 7;
// The colour the main loop's commands start in; the menus print their
// question in it.
constexpr int kLoopColor = 3;

struct BlankStretch {
  int row, column, blanks;
};

// Printed in this order at every loop entry. The labels of the results table
// and of the band lie outside these stretches and stay.
constexpr std::array<BlankStretch, 8> kResultAreas = {{
    {23, 5, 39},   // the menu prompt line
    {24, 52, 24},  // Cp row of the results table
    {25, 52, 24},  // Xp row
    {27, 52, 24},  // fres row
    {5, 59, 20},   // band centre
    {7, 59, 20},   // band total
    {9, 59, 20},   // band upper part
    {10, 59, 19},  // band lower part
}};

}  // namespace

void drawMainScreen(Screen& screen, const ResonatorParams& p) {
  screen.clearGraphicsViewport();
  screen.clearScreen();
  SchematicView::setPalette(screen);
  StatusFrame::draw(screen);
  screen.setTextColor(kSchematicColor);
  SchematicView::draw(screen);
  screen.setTextColor(kValueColor);
  for (const ValueField& f : kValueFields) showValueField(screen, p, f.field);
  screen.setTextColor(kLoopColor);
}

void blankResultAreas(Screen& screen) {
  for (const BlankStretch& b : kResultAreas) {
    screen.locate(b.row, b.column);
    screen.printText(std::string(static_cast<std::size_t>(b.blanks), ' '));
    screen.endLine();
  }
}

}  // namespace tunex
