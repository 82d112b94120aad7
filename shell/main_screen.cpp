#include "shell/main_screen.h"

#include <array>
#include <string>

#include "display/screen.h"
#include "screens/schematic_view.h"
#include "screens/screen_layout.h"
#include "screens/status_frame.h"
#include "screens/value_fields.h"

namespace tunex {
namespace {

using namespace layout;

constexpr int kSchematicColor = kTitleColor;
constexpr int kValueColor = kTextColor;
// The colour the main loop's commands start in; the menus print their
// question in it.
constexpr int kLoopColor = kTitleColor;

struct BlankStretch {
  int row, column, blanks;
};

// Printed in this order at every loop entry. The labels of the results table
// and of the band lie outside these stretches and stay.
constexpr std::array<BlankStretch, 8> kResultAreas = {{
    {kPromptRow, kPromptColumn, 39},
    {kCpRow, kResultsBlankColumn, 24},
    {kXpRow, kResultsBlankColumn, 24},
    {kFresRow, kResultsBlankColumn, 24},
    {kBandCenterRow, kBandValueColumn, 20},
    {kBandTotalRow, kBandValueColumn, 20},
    {kBandUpperRow, kBandValueColumn, 20},
    {kBandLowerRow, kBandValueColumn, 19},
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
    screen.printAt(b.row, b.column, std::string(static_cast<std::size_t>(b.blanks), ' '));
  }
}

}  // namespace tunex
