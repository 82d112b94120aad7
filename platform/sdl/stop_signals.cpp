#include "platform/sdl/stop_signals.h"

#include <csignal>

namespace tunex {

namespace {

constexpr int kSignalStatusBase = 128;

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

int pendingStopStatus() {
  const int signal = caughtSignal;
  return signal == 0 ? 0 : kSignalStatusBase + signal;
}

}  // namespace tunex
