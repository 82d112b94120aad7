#pragma once
// Silences standard error while it lives. Libraries that look for a display
// or a sound device tell on standard error why they found none; for this
// program that is no fault (it has its own one-line message, or no sound),
// so their chatter is kept off the terminal.

namespace tunex {

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace tunex
