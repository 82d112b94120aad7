#pragma once

namespace tunex {

// Where the key loop goes on after a command.
enum class NextStep {
  MainScreen,  // draw the whole main screen again, then the loop entry
  LoopEntry,   // blank the result areas, then poll
  Poll,        // poll at once, screen unchanged
};

}  // namespace tunex
