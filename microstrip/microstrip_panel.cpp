#include "microstrip/microstrip_panel.h"
// placeholder: to be implemented
namespace tunex {
NextStep MicrostripPanel::open(ResonatorParams&, Screen&, KeySource&) { return NextStep::LoopEntry; }
NextStep MicrostripPanel::openAtField(ResonatorParams&, Screen&, KeySource&, MicrostripField) { return NextStep::LoopEntry; }
}  // namespace tunex
