#pragma once
// How a run that a signal ended reports it: the status a shell gives a
// process the signal killed, 128 and the signal's number, so that a script
// sees the same whether the program died of the signal or ended on it.

#include <csignal>

#include "core/exit_status.h"

namespace tunex {

// 128 + n: the status of a process that signal n ended (POSIX shells).
inline constexpr int kSignalStatusBase = 128;

constexpr ExitStatus signalStatus(int signalNumber) {
  return static_cast<ExitStatus>(kSignalStatusBase + signalNumber);
}

// Ctrl+C at a prompt, or SIGINT: 130.
inline constexpr ExitStatus kInterrupted = signalStatus(SIGINT);
// SIGTERM: 143.
inline constexpr ExitStatus kTerminated = signalStatus(SIGTERM);

}  // namespace tunex
