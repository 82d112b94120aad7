#include "system/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace tunex {
namespace {

// Files written at once: the main output, a figure, a table of samples and
// a data file, with room to spare.
constexpr int kSlots = 16;

struct Slot {
  volatile std::sig_atomic_t used = 0;
  char path[PATH_MAX] = {};
};

std::array<Slot, kSlots> slots;

constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void removeAndDie(int signal) {
  removeTemporaryFiles();
  // The default action ends the process as the signal would have, so that
  // the shell sees 128 and the signal's number.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  raise(signal);
}

}  // namespace

int noteTemporaryFile(const char* path) noexcept {
  const std::size_t length = std::strlen(path);
  if (length >= PATH_MAX) return -1;
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[static_cast<std::size_t>(i)];
    if (slot.used) continue;
    // The path is whole before the handler may read it.
    std::memcpy(slot.path, path, length + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot.used = 1;
    return i;
  }
  return -1;
}

void forgetTemporaryFile(int slot) noexcept {
  if (slot >= 0 && slot < kSlots) slots[static_cast<std::size_t>(slot)].used = 0;
}

void removeTemporaryFiles() noexcept {
  for (Slot& slot : slots)
    if (slot.used) ::unlink(slot.path);
}

void removeTemporaryFilesOnSignals() noexcept {
  struct sigaction action {};
  action.sa_handler = removeAndDie;
  sigemptyset(&action.sa_mask);
  // One handler at a time: a second signal waits until the first has ended the run.
  for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kEndingSignals) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace tunex
