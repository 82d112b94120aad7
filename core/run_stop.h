#pragma once
// A long run that its caller may stop from another thread: the tolerance
// spread between its blocks of samples, a sweep between its points. The
// caller holds the flag for as long as the run goes and points the request
// at it; a run whose flag is set ends at once by throwing RunStopped,
// keeping nothing it computed. The command line never sets one (its Ctrl+C
// ends the process by the signal), so its requests point at none.

#include <atomic>

namespace tunex {

using StopFlag = std::atomic<bool>;

// Not a Failure: nothing went wrong, and only the caller that asked for
// the stop catches it.
struct RunStopped {};

inline void stopIfAsked(const StopFlag* stop) {
  if (stop && stop->load(std::memory_order_relaxed)) throw RunStopped{};
}

}  // namespace tunex
