#include "platform/sdl/stop_signals.h"

#include <csignal>

namespace tunex {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void noteStopSignal(int signal) { caughtSignal = signal; }

struct sigaction previousInt {};
struct sigaction previousTerm {};
bool installed = false;

}  // namespace

void installStopSignals() {
  if (installed) return;
  struct sigaction action {};
  action.sa_handler = noteStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
  // A signal the program was started to ignore (SIGINT of a job started in
  // the background) stays ignored.
  if (previousInt.sa_handler == SIG_IGN) sigaction(SIGINT, &previousInt, nullptr);
  if (previousTerm.sa_handler == SIG_IGN) sigaction(SIGTERM, &previousTerm, nullptr);
  installed = true;
}

void restoreStopSignals() {
  if (!installed) return;
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
  installed = false;
}

std::optional<ExitStatus> pendingStopStatus() {
  switch (caughtSignal) {
    case SIGINT: return kInterrupted;
    case SIGTERM: return kTerminated;
    default: return std::nullopt;
  }
}

}  // namespace tunex
