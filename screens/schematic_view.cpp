#include "screens/schematic_view.h"

#include <initializer_list>
#include <string_view>

#include "display/draw_macro.h"
#include "display/screen.h"
#include "screens/screen_layout.h"

namespace tunex {

namespace {

// The main screen's palette: dark blue background, dull yellow frame,
// blue-green schematic, names and titles.
constexpr int kBackgroundEntry = layout::kBackgroundColor;
constexpr int kFrameEntry = layout::kRuleColor;
constexpr int kSchematicEntry = layout::kTitleColor;
constexpr int kDarkBlue = 2621440;   // red 0, green 0, blue 40
constexpr int kDullYellow = 12850;   // red 50, green 50, blue 0
constexpr int kBlueGreen = 2634240;  // red 0, green 50, blue 40

constexpr int kLegendColor = layout::kTextColor;  // the units and the legend
constexpr float kJunctionRadius = 2.0f;

// Command strings; lengths are pixels from the symbol's anchor.
constexpr std::string_view kColorCommand = "c=";  // colour from the caller
constexpr std::string_view kVerticalPlates = "bm-8,-2 r16 bm+0,+4 l16";
constexpr std::string_view kVerticalLowerLead = "bm+8,-0 d30";
constexpr std::string_view kVerticalUpperLead = "bm+0,-34 u30";
constexpr std::string_view kGroundBar = "bm-8,0 r16";
constexpr std::string_view kHorizontalPlates = "bm-2,-7 d14 bm+4,+0 u14";
constexpr std::string_view kHorizontalRightLead = "bm+0,+7 r30";
constexpr std::string_view kHorizontalLeftLead = "bm-34,+0 l30";
constexpr std::string_view kVaractorTriangle = "bm+34,+0 e7 d14 h7";
constexpr std::string_view kLineBoxOutline = "m+4,0 d14 l8 u28 r8 d14";
constexpr std::string_view kLineBoxUpperLead = "bm-4,-31 d16";
constexpr std::string_view kLineBoxLowerLead = "bm+0,+30 d17";
constexpr std::string_view kCpArrow = "bm-12,12 e24 r10 h3 bm-0,6 e3";

// Fill seeds in world units from the anchor (y upwards): the triangle's
// upper half, then its lower half below the lead; the inside of the box.
constexpr WorldPos kTriangleUpperSeed = WorldPos::step(6, 3);
constexpr WorldPos kTriangleLowerSeed = WorldPos::step(0, -4);
constexpr WorldPos kLineBoxSeed = WorldPos::step(-3, 4);

struct Label {
  int row, column;
  std::string_view text;
};

void writeAll(Screen& screen, std::initializer_list<Label> labels) {
  for (const Label& label : labels) screen.printAt(label.row, label.column, label.text);
}

// Every symbol starts on its anchor's background point, which also points
// the pen there for the command strings.
void startSymbol(Screen& screen, int gx, int gy, int s, int c) {
  screen.plotBackground(WorldPos::at(float(s * gx), float(s * gy)));
  DrawMacro::run(screen, kColorCommand, c);
}

void horizontalCapacitorStrings(Screen& screen) {
  DrawMacro::run(screen, kHorizontalPlates);
  DrawMacro::run(screen, kHorizontalRightLead);
  DrawMacro::run(screen, kHorizontalLeftLead);
}

}  // namespace

void SchematicView::setPalette(Screen& screen) {
  screen.setPalette(kBackgroundEntry, kDarkBlue);
  screen.setPalette(kFrameEntry, kDullYellow);
  screen.setPalette(kSchematicEntry, kBlueGreen);
}

void SchematicView::capacitorVertical(Screen& screen, int gx, int gy, int s, int c) {
  startSymbol(screen, gx, gy, s, c);
  DrawMacro::run(screen, kVerticalPlates);
  DrawMacro::run(screen, kVerticalLowerLead);
  DrawMacro::run(screen, kVerticalUpperLead);
}

void SchematicView::groundBar(Screen& screen, int gx, int gy, int s, int c) {
  startSymbol(screen, gx, gy, s, c);
  DrawMacro::run(screen, kGroundBar);
}

void SchematicView::capacitorHorizontal(Screen& screen, int gx, int gy, int s, int c) {
  startSymbol(screen, gx, gy, s, c);
  horizontalCapacitorStrings(screen);
}

// The fills take the text colour, and the command strings leave the last
// world point on the anchor, so the seeds count from the anchor.
void SchematicView::varactor(Screen& screen, int gx, int gy, int s, int c) {
  startSymbol(screen, gx, gy, s, c);
  horizontalCapacitorStrings(screen);
  DrawMacro::run(screen, kVaractorTriangle);
  screen.paint(kTriangleUpperSeed);
  screen.paint(kTriangleLowerSeed);
}

void SchematicView::lineBox(Screen& screen, int gx, int gy, int s, int c) {
  startSymbol(screen, gx, gy, s, c);
  DrawMacro::run(screen, kLineBoxOutline);
  DrawMacro::run(screen, kLineBoxUpperLead);
  DrawMacro::run(screen, kLineBoxLowerLead);
  screen.paint(kLineBoxSeed);
}

void SchematicView::cpArrow(Screen& screen, int gx, int gy, int s, int c) {
  startSymbol(screen, gx, gy, s, c);
  DrawMacro::run(screen, kCpArrow);
}

void SchematicView::junction(Screen& screen, int gx, int gy, int s, int c) {
  screen.setTextColor(c);
  screen.drawCircle(WorldPos::at(float(s * gx), float(s * gy)), kJunctionRadius);
}

void SchematicView::wire(Screen& screen, int gx1, int gy1, int gx2, int gy2, int s, int c) {
  screen.setTextColor(c);
  screen.drawLine(WorldPos::at(float(s * gx1), float(s * gy1)),
                  WorldPos::at(float(s * gx2), float(s * gy2)));
}

void SchematicView::draw(Screen& screen) {
  const int s = kGridStep;
  const int c = layout::kTitleColor;
  screen.setTextColor(c);

  capacitorVertical(screen, 6, 15, s, c);
  writeAll(screen, {{15, 23, "C1"}, {16, 23, "L1"}});
  groundBar(screen, 6, 13, s, c);
  capacitorVertical(screen, 10, 15, s, c);
  writeAll(screen, {{15, 3, "Ct"}, {16, 3, "Lt"}});
  groundBar(screen, 10, 13, s, c);
  capacitorVertical(screen, 18, 15, s, c);
  writeAll(screen, {{15, 39, "C3"}, {16, 39, "L3"}});
  groundBar(screen, 18, 13, s, c);
  lineBox(screen, 6, 19, s, c);
  writeAll(screen, {{8, 16, "Cp"}, {3, 3, "TL:"}, {4, 3, "Zo"}, {5, 3, "sl"}, {6, 3, "fo"}});
  varactor(screen, 16, 21, s, c);
  writeAll(screen, {{9, 39, "Cv"}, {10, 39, "Lv"}});
  capacitorHorizontal(screen, 12, 21, s, c);
  writeAll(screen, {{7, 23, "Cs"}, {8, 23, "Ls"}});
  capacitorHorizontal(screen, 16, 25, s, c);
  writeAll(screen, {{3, 28, "C2"}, {4, 28, "L2"}});

  wire(screen, 10, 17, 10, 21, s, c);
  wire(screen, 6, 21, 10, 21, s, c);
  wire(screen, 18, 17, 18, 21, s, c);
  wire(screen, 10, 21, 10, 25, s, c);
  wire(screen, 10, 25, 14, 25, s, c);
  wire(screen, 18, 21, 18, 25, s, c);
  junction(screen, 10, 21, s, c);
  junction(screen, 18, 21, s, c);
  wire(screen, 11, 29, 29, 29, s, c);  // underlines the frame's title
  cpArrow(screen, 8, 21, s, c);

  // Headings of the results table.
  using namespace layout;
  writeAll(screen, {{kResultsHeadingRow, kResultsHeadingColumn, "1        2        3"},
                    {kCvRow, kResultsLabelColumn, "Cv"},
                    {kCpRow, kResultsLabelColumn, "Cp"},
                    {kXpRow, kResultsLabelColumn, "Xp"},
                    {kFresRow, kResultsLabelColumn, "fres"}});

  screen.setTextColor(kLegendColor);
  writeAll(screen, {{19, 3, "C /pF,  L /nH"},
                    {kCvRow, kResultsUnitColumn, "pF"},
                    {kCpRow, kResultsUnitColumn, "pF"},
                    {kXpRow, kResultsUnitColumn, "ohm"},
                    {kFresRow, kResultsUnitColumn, "MHz"}});
}

}  // namespace tunex
