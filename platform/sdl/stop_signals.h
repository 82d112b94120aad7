#pragma once
// Ctrl+C in the terminal (SIGINT) and SIGTERM end the program without
// saving. The handlers only note the signal; the window's next poll ends
// the program with the signal's status. A signal that was ignored when the
// program started stays ignored.

#include <optional>

#include "system/signal_status.h"

namespace tunex {

void installStopSignals();
void restoreStopSignals();
// kInterrupted after SIGINT, kTerminated after
// SIGTERM, nothing while neither came.
std::optional<ExitStatus> pendingStopStatus();

}  // namespace tunex
