#include "shell/component_menus.h"

#include <span>
#include <string>
#include <string_view>

#include "core/microstrip_line.h"
#include "display/key_event.h"
#include "display/prompt_number.h"
#include "display/screen.h"
#include "screens/microstrip_panel.h"
#include "screens/screen_layout.h"
#include "screens/value_fields.h"

namespace tunex {
namespace {

using layout::kEntryColumn;
using layout::kEntryRow;

// The entry line's first 25 columns are blanked on every pass of the key
// loop.
constexpr int kEntryBlanks = 25;
constexpr int kValueColor = layout::kTextColor;

enum class Action {
  ReadValue,      // read a number into the parameter and show its field
  ChangeFo,       // read fo and rescale sLambda so the line keeps its length
  VaractorMenu,   // leave for the varactor submenu
  OpenPanel,      // the full microstrip panel
  PanelQuickEdit  // the microstrip panel, asking for one field at once
};

struct MenuEntry {
  std::string_view keys;  // the plain characters that select the entry
  Action action;
  std::string_view prompt = {};
  ParamField field = nullptr;
  MicrostripField panelField = MicrostripField::Er;
};

struct Menu {
  std::string_view question;
  std::span<const MenuEntry> entries;  // tested in this order
};

constexpr MenuEntry kCapacitorEntries[] = {
    {"1", Action::ReadValue, "C1 / pF :", &ResonatorParams::C1},
    {"2", Action::ReadValue, "C2 / pF :", &ResonatorParams::C2},
    {"3", Action::ReadValue, "C3 / pF :", &ResonatorParams::C3},
    {"s", Action::ReadValue, "Cs / pF :", &ResonatorParams::Cs},
    {"t", Action::ReadValue, "Ct / pF :", &ResonatorParams::Ct},
    {"v", Action::VaractorMenu},
};

constexpr MenuEntry kVaractorEntries[] = {
    {"1", Action::ReadValue, "Cv1 / pF :", &ResonatorParams::Cv1},
    {"2", Action::ReadValue, "Cv2 / pF :", &ResonatorParams::Cv2},
    {"3", Action::ReadValue, "Cv3 / pF :", &ResonatorParams::Cv3},
};

constexpr MenuEntry kInductorEntries[] = {
    {"1", Action::ReadValue, "L1 / nH :", &ResonatorParams::L1},
    {"2", Action::ReadValue, "L2 / nH :", &ResonatorParams::L2},
    {"3", Action::ReadValue, "L3 / nH :", &ResonatorParams::L3},
    {"s", Action::ReadValue, "Ls / nH :", &ResonatorParams::Ls},
    {"t", Action::ReadValue, "Lt / nH :", &ResonatorParams::Lt},
    {"v", Action::ReadValue, "Lv / nH :", &ResonatorParams::Lv},
};

// "t" here is the strip thickness of the microstrip, and Enter opens the panel.
constexpr MenuEntry kLineEntries[] = {
    {"f", Action::ChangeFo, "fo / MHz :", &ResonatorParams::fo},
    {"zo", Action::ReadValue, "Zo / ohm :", &ResonatorParams::Zo},
    {"s", Action::ReadValue, "s /lambda :", &ResonatorParams::sLambda},
    {"m\r", Action::OpenPanel},
    {"eEr", Action::PanelQuickEdit, {}, nullptr, MicrostripField::Er},
    {"h", Action::PanelQuickEdit, {}, nullptr, MicrostripField::h},
    {"t", Action::PanelQuickEdit, {}, nullptr, MicrostripField::t},
    {"w", Action::PanelQuickEdit, {}, nullptr, MicrostripField::w},
    {"l", Action::PanelQuickEdit, {}, nullptr, MicrostripField::l},
};

constexpr Menu kCapacitorMenu{"Which capacitor to change ?", kCapacitorEntries};
constexpr Menu kVaractorMenu{"Varactor capacitance; 1, 2, 3 ?", kVaractorEntries};
constexpr Menu kInductorMenu{"Which inductor to change ?", kInductorEntries};
constexpr Menu kLineMenu{"Select what to change in TL ?", kLineEntries};

const MenuEntry* entryForKey(const Menu& menu, KeyEvent key) {
  if (key.kind != KeyEvent::Kind::Char) return nullptr;
  for (const MenuEntry& e : menu.entries)
    if (e.keys.find(static_cast<char>(key.code)) != std::string_view::npos) return &e;
  return nullptr;
}

void readValue(ResonatorParams& p, Screen& screen, KeySource& keys, const MenuEntry& e) {
  screen.locate(kEntryRow, kEntryColumn);
  p.*e.field = promptNumber(screen, keys, e.prompt);
  screen.setTextColor(kValueColor);
  showValueField(screen, p, e.field);
}

// sLambda is the line's length in wavelengths at fo: a new fo rescales it so
// that the physical length stays. An old fo of 0 fails with fo already new.
void changeFo(ResonatorParams& p, Screen& screen, KeySource& keys, const MenuEntry& e) {
  const float oldFo = p.fo;
  readValue(p, screen, keys, e);
  p.sLambda = rescaledElectricalLength(p.sLambda, oldFo, p.fo);
  showValueField(screen, p, &ResonatorParams::sLambda);
}

NextStep runMenu(const Menu& menu, ResonatorParams& p, Screen& screen, KeySource& keys) {
  // In the colour then current: 3 after the main screen, 7 after most commands.
  screen.printAt(layout::kPromptRow, layout::kPromptColumn, menu.question);
  const std::string entryBlanks(kEntryBlanks, ' ');
  for (;;) {
    const KeyEvent key = keys.pollKey();
    screen.setTextColor(kValueColor);
    screen.printAt(kEntryRow, kEntryColumn, entryBlanks);
    if (key.isChar(KeyChar::Esc)) return NextStep::LoopEntry;
    const MenuEntry* e = entryForKey(menu, key);
    if (e == nullptr) continue;
    switch (e->action) {
      case Action::ReadValue: readValue(p, screen, keys, *e); break;
      case Action::ChangeFo: changeFo(p, screen, keys, *e); break;
      case Action::VaractorMenu: return runMenu(kVaractorMenu, p, screen, keys);
      case Action::OpenPanel: return MicrostripPanel::open(p, screen, keys);
      case Action::PanelQuickEdit:
        return MicrostripPanel::openAtField(p, screen, keys, e->panelField);
    }
  }
}

}  // namespace

NextStep ComponentMenus::runCapacitorMenu(ResonatorParams& p, Screen& screen, KeySource& keys) {
  return runMenu(kCapacitorMenu, p, screen, keys);
}

NextStep ComponentMenus::runVaractorMenu(ResonatorParams& p, Screen& screen, KeySource& keys) {
  return runMenu(kVaractorMenu, p, screen, keys);
}

NextStep ComponentMenus::runInductorMenu(ResonatorParams& p, Screen& screen, KeySource& keys) {
  return runMenu(kInductorMenu, p, screen, keys);
}

NextStep ComponentMenus::runLineMenu(ResonatorParams& p, Screen& screen, KeySource& keys) {
  return runMenu(kLineMenu, p, screen, keys);
}

}  // namespace tunex
