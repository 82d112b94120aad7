#pragma once
// Ctrl+C in the terminal (SIGINT) and SIGTERM end the program without
// saving. The handlers only note the signal; the window's next poll ends
// the program with the status 128 + signal number. A signal that was
// ignored when the program started stays ignored.

namespace tunex {

void installStopSignals();
void restoreStopSignals();
// 130 after SIGINT, 143 after SIGTERM, 0 while neither came.
int pendingStopStatus();

}  // namespace tunex
