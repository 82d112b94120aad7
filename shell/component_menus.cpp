#include "shell/component_menus.h"
// placeholder: to be implemented
namespace tunex {
NextStep ComponentMenus::runCapacitorMenu(ResonatorParams&, Screen&, KeySource&) { return NextStep::LoopEntry; }
NextStep ComponentMenus::runVaractorMenu(ResonatorParams&, Screen&, KeySource&) { return NextStep::LoopEntry; }
NextStep ComponentMenus::runInductorMenu(ResonatorParams&, Screen&, KeySource&) { return NextStep::LoopEntry; }
NextStep ComponentMenus::runLineMenu(ResonatorParams&, Screen&, KeySource&) { return NextStep::LoopEntry; }
}  // namespace tunex
