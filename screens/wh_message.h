#pragma once
// The warning that the strip's width-to-height ratio lies outside the range
// in which the line equations hold (0.05 < w/h < 20): a full-screen yellow
// box with two lines of text, acknowledged by any key. It does not redraw
// the main screen; the caller's continuation does.

#include "core/resonator_params.h"

namespace tunex {

class Screen;
class KeySource;

// True when w/h lies strictly inside the range the equations are valid for.
bool widthRatioInRange(const ResonatorParams& p);
// Clears the screen, shows the box and its text, then waits for any key.
void showWidthRatioMessage(Screen& screen, KeySource& keys);

}  // namespace tunex
