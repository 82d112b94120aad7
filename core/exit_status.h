#pragma once
// How the program ends, for every mode and every frontend: the one list of
// exit statuses a run's outcome gives. A run that a signal ends reports the
// signal instead (system/signal_status.h). The web page's script reads the
// same values from tunex-constants.js, which the build writes from these.

namespace tunex {

enum class ExitStatus : int {
  Done = 0,    // F7, a used-up key script, a batch run that went through
  Failed = 1,  // a calculation failed or did not converge, an output not written
  Usage = 2,   // a bad command line, data file, key script, font or display
};

constexpr int statusCode(ExitStatus status) { return static_cast<int>(status); }

// The worse of two outcomes: a usage error outranks a failure, which
// outranks success. The signal statuses are not combined.
constexpr ExitStatus worse(ExitStatus a, ExitStatus b) {
  return statusCode(a) >= statusCode(b) ? a : b;
}

}  // namespace tunex
