#pragma once
// A long run that its caller may stop from another thread: the tolerance
// spread between its blocks of samples, a sweep between its points. The
// caller holds the std::stop_source and puts its token into the request;
// a run whose token was asked to stop ends at once by throwing RunStopped,
// keeping nothing it computed. The command line never asks (its Ctrl+C
// ends the process by the signal), so a request's token is empty there.

#include <stop_token>

namespace tunex {

// Not a Failure: nothing went wrong, and only the caller that asked for
// the stop catches it.
struct RunStopped {};

inline void stopIfAsked(const std::stop_token& stop) {
  if (stop.stop_requested()) throw RunStopped{};
}

}  // namespace tunex
