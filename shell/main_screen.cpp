#include "shell/main_screen.h"
// placeholder: to be implemented
namespace tunex {
void drawMainScreen(Screen&, const ResonatorParams&) {}
void blankResultAreas(Screen&) {}
}  // namespace tunex
