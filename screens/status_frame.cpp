#include "screens/status_frame.h"

#include <string>
#include <string_view>

#include "display/screen.h"
#include "screens/screen_layout.h"

namespace tunex {

namespace {

constexpr std::string_view kKeyLegend =
    "    < F1 > info      <enter> calculate                 < F7 > exit  ";
constexpr std::string_view kTitle = " VCO  Resonance Circuit Calculator  ";
constexpr std::string_view kDumpHeading = " VCO Resonance Circuit Calculation:";
constexpr std::string_view kRule = "_";
constexpr std::string_view kShade = "\xb0";  // the light-shade block
const std::string kLegendBlanks(kKeyLegend.size(), ' ');

constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 23;
constexpr int kRuleRow = 29;
constexpr int kLegendRow = 30;
constexpr int kMainRegionBottom = 28;  // the frame's rows below never scroll
constexpr int kFullRegionBottom = 30;
constexpr int kDumpHeadingRow = 22;
constexpr int kDumpRuleRow = 27;
constexpr int kDumpRuleFirstColumn = 2;
constexpr int kDumpRuleLastColumn = 36;

using layout::kBackgroundColor;
using layout::kRuleColor;
using layout::kTextColor;
using layout::kTitleColor;  // the title, the legend and the dump heading

// One character in every column of a row, each with its own line end.
void fillRow(Screen& screen, int row, std::string_view ch) {
  for (int column = 1; column <= kTextColumns; ++column) screen.printAt(row, column, ch);
}

}  // namespace

void StatusFrame::draw(Screen& screen) {
  // The help pages and the microstrip panel leave the whole screen as the
  // text region; with it the legend's own line end would scroll the legend
  // up under the rule. Fixing the main screen's region first keeps the
  // legend on row 30 whatever screen came before.
  screen.setTextRegion(1, kMainRegionBottom);

  // The legend's line end below the region scrolls rows 1..28 of the still
  // blank screen; nothing visible moves.
  screen.setTextColor(kTitleColor);
  screen.printAt(kLegendRow, 1, kKeyLegend);

  screen.setTextRegion(1, kFullRegionBottom);
  screen.setTextColor(kRuleColor);
  fillRow(screen, kRuleRow, kRule);
  screen.setTextRegion(1, kMainRegionBottom);
  fillRow(screen, kTitleRow, kShade);

  screen.setTextColor(kTitleColor);
  screen.printAt(kTitleRow, kTitleColumn, kTitle);
  screen.setTextColor(kTextColor);
}

NextStep StatusFrame::enterDumpMode(Screen& screen) {
  screen.setTextColor(kTitleColor);
  screen.printAt(kDumpHeadingRow, 1, kDumpHeading);
  for (int column = kDumpRuleFirstColumn; column <= kDumpRuleLastColumn; ++column)
    screen.printAt(kDumpRuleRow, column, kRule);

  // Blanking the legend ends a line on row 30, which scrolls the region in
  // force: the whole picture moves up one text row and the title is lost.
  screen.setTextColor(kBackgroundColor);
  screen.printAt(kLegendRow, 1, kLegendBlanks);

  // In colour 0 every character erases its cell: the rule goes, and row 1,
  // which now holds what was row 2, is cleared.
  screen.setTextRegion(1, kFullRegionBottom);
  fillRow(screen, kRuleRow, kRule);
  screen.setTextRegion(1, kMainRegionBottom);
  fillRow(screen, kTitleRow, kShade);

  screen.setTextColor(kTextColor);
  return NextStep::Poll;
}

}  // namespace tunex
