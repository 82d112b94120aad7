#pragma once
// Drawing the main screen and blanking its result areas at the loop entry.
// Reads the parameters and changes none; the results are the Enter run's.

#include "core/resonator_params.h"

namespace tunex {

class Screen;

// Clear, palette, frame, schematic, the 17 value fields; ends in text colour 3.
void drawMainScreen(Screen& screen, const ResonatorParams& p);
// The loop entry: the eight blank stretches over the prompt line, the result
// table and the band values.
void blankResultAreas(Screen& screen);

}  // namespace tunex
