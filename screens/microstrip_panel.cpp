#include "screens/microstrip_panel.h"

#include <array>
#include <string>
#include <string_view>

#include "core/microstrip.h"
#include "display/key_event.h"
#include "display/prompt_number.h"
#include "display/screen.h"
#include "screens/screen_layout.h"
#include "screens/value_fields.h"
#include "screens/wh_message.h"

namespace tunex {
namespace {

constexpr int kPanelColor = layout::kTextColor;
constexpr int kFieldColumn = 5;

// The whole text grid: the field line on row 28 must not scroll the screen.
constexpr int kRegionTop = 1;
constexpr int kRegionBottom = 30;

// The transmission-line menu's question, erased when the panel opens.
constexpr int kMenuPromptBlanks = 29;

constexpr int kTitleRow = 22;
constexpr int kNowColumn = 5;
constexpr std::string_view kNow = "Now:";
constexpr int kChangeColumn = 15;
constexpr std::string_view kChange = " Change: l, w, h, t, Er ?";
constexpr int kHintRow = 26;
constexpr int kHintColumn = 25;
constexpr std::string_view kHint = " esc: OK           ";

// Where a field's value is asked for and typed.
constexpr int kPromptRow = 24;
constexpr int kPromptColumn = 25;
constexpr int kPromptBlanks = 19;

// Closing erases the panel: the wide rows hold the title, Er and the hint.
struct BlankStretch {
  int row, blanks;
};
constexpr std::array<BlankStretch, 6> kPanelBlanks = {
    {{22, 37}, {24, 37}, {26, 37}, {25, 13}, {27, 13}, {28, 13}}};

struct PanelField {
  MicrostripField field;
  ParamField member;
  std::string_view keys;  // plain characters that select the field
  std::string_view prompt;
  int row;
  std::string_view tmpl;
};

// In the panel's row order; the key loop tests them in kKeyOrder.
constexpr std::array<PanelField, 5> kPanelFields = {{
    {MicrostripField::Er, &ResonatorParams::Er, "eEr", "Er :", 24, "Er :####.#"},
    {MicrostripField::t, &ResonatorParams::t, "t", "t /um :", 25, "t  :####.# um"},
    {MicrostripField::w, &ResonatorParams::w, "w", "w /mm :", 26, "w  :###.## mm"},
    {MicrostripField::h, &ResonatorParams::h, "h", "h /mm :", 27, "h  :###.## mm"},
    {MicrostripField::l, &ResonatorParams::l, "l", "l /mm :", 28, "l  :####.# mm"},
}};

constexpr std::array<MicrostripField, 5> kKeyOrder = {MicrostripField::Er, MicrostripField::h,
                                                      MicrostripField::t, MicrostripField::w,
                                                      MicrostripField::l};

const PanelField& panelField(MicrostripField field) {
  for (const PanelField& f : kPanelFields)
    if (f.field == field) return f;
  return kPanelFields.front();
}

const PanelField* fieldForKey(KeyEvent key) {
  if (key.kind != KeyEvent::Kind::Char) return nullptr;
  for (MicrostripField field : kKeyOrder) {
    const PanelField& f = panelField(field);
    if (f.keys.find(static_cast<char>(key.code)) != std::string_view::npos) return &f;
  }
  return nullptr;
}

void printBlanks(Screen& screen, int row, int column, int count) {
  screen.printAt(row, column, std::string(static_cast<std::size_t>(count), ' '));
}

void printField(Screen& screen, const ResonatorParams& p, const PanelField& f) {
  screen.printUsingAt(f.row, kFieldColumn, f.tmpl, {p.*f.member});
}

void editField(ResonatorParams& p, Screen& screen, KeySource& keys, const PanelField& f) {
  screen.locate(kPromptRow, kPromptColumn);
  p.*f.member = promptNumber(screen, keys, f.prompt);
  printField(screen, p, f);
}

void blankPromptArea(Screen& screen) {
  printBlanks(screen, kPromptRow, kPromptColumn, kPromptBlanks);
}

// Zo from the line's dimensions and sLambda from its length at fo, shown in
// the main screen's fields. A failed calculation leaves both as they were.
NextStep close(ResonatorParams& p, Screen& screen, KeySource& keys) {
  for (const BlankStretch& b : kPanelBlanks) printBlanks(screen, b.row, kFieldColumn, b.blanks);
  recomputeLineFromBoard(p);
  showValueField(screen, p, &ResonatorParams::Zo);
  showValueField(screen, p, &ResonatorParams::sLambda);
  if (!widthRatioInRange(p)) {
    showWidthRatioMessage(screen, keys);
    return NextStep::MainScreen;
  }
  return NextStep::LoopEntry;
}

NextStep keyLoop(ResonatorParams& p, Screen& screen, KeySource& keys) {
  for (;;) {
    const KeyEvent key = keys.pollKey();
    screen.setTextColor(kPanelColor);
    if (key.isChar(KeyChar::Esc)) return close(p, screen, keys);
    if (const PanelField* f = fieldForKey(key)) editField(p, screen, keys, *f);
    blankPromptArea(screen);
  }
}

}  // namespace

NextStep MicrostripPanel::open(ResonatorParams& p, Screen& screen, KeySource& keys) {
  printBlanks(screen, layout::kPromptRow, layout::kPromptColumn, kMenuPromptBlanks);
  screen.setTextColor(kPanelColor);
  screen.printAt(kTitleRow, kNowColumn, kNow);
  screen.printAt(kTitleRow, kChangeColumn, kChange);
  screen.printAt(kHintRow, kHintColumn, kHint);
  screen.setTextRegion(kRegionTop, kRegionBottom);
  for (const PanelField& f : kPanelFields) printField(screen, p, f);
  return keyLoop(p, screen, keys);
}

NextStep MicrostripPanel::openAtField(ResonatorParams& p, Screen& screen, KeySource& keys,
                                      MicrostripField field) {
  screen.setTextRegion(kRegionTop, kRegionBottom);
  editField(p, screen, keys, panelField(field));
  blankPromptArea(screen);
  return keyLoop(p, screen, keys);
}

}  // namespace tunex
