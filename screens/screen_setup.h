#pragma once
// The screen set-up that start-up and the failure path both begin with:
// the screen opened, the whole screen the graphics viewport, world
// coordinates from (0, 0) at the bottom left to (639, 479) at the top right.
// It draws nothing that stays: the main screen's clears remove the fill.

namespace tunex {

class Screen;

void setUpScreen(Screen& screen);

}  // namespace tunex
