#pragma once
// The one run-time failure of the program and the two ways of ending it.
// A Failure abandons the command in progress. The interactive program
// catches it in the main loop's failure path, which redraws the main screen
// and shows no message; the batch modes print its text as one line on
// standard error and end with a failure status.

#include <stdexcept>
#include <string>

#include "core/exit_status.h"

namespace tunex {

enum class FailureCode {
  IllegalFunctionCall = 5,  // an argument out of range, a malformed command text
  Overflow = 6,             // a result beyond the range of a single
  DivisionByZero = 11,
  InvalidOperation = 12,  // logarithm or square root outside its domain
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  DeviceIoError = 57,
  DiskFull = 61,
  DeviceUnavailable = 68,
  PathFileAccessError = 75,
};

// Message text of a failure code, e.g. "Illegal function call".
const char* failureText(FailureCode code);

// What went wrong in plain words, for the batch modes' messages: "division
// by zero", "square root of a negative number". The code's own text (what())
// stays as it is; the screen's failure path shows neither.
const char* failureOperation(FailureCode code);

class Failure : public std::runtime_error {
 public:
  explicit Failure(FailureCode code, const char* operation = nullptr)
      : std::runtime_error(failureText(code)),
        code_(code),
        operation_(operation ? operation : failureOperation(code)) {}
  FailureCode code() const { return code_; }
  const char* operation() const { return operation_; }

 protected:
  // A failure whose text says more than its code's name: what a file writer
  // could not write, and why.
  Failure(FailureCode code, const std::string& text)
      : std::runtime_error(text), code_(code), operation_(failureOperation(code)) {}

 private:
  FailureCode code_;
  const char* operation_;  // a string literal
};

[[noreturn]] inline void fail(FailureCode code, const char* operation = nullptr) {
  throw Failure(code, operation);
}

// Ends the program at once, without saving (Ctrl+C at a prompt, a used-up
// headless key script). Caught by the main loop, which returns the status.
struct ProgramEnd {
  ExitStatus status = ExitStatus::Done;
};

// The user closed the window: save and end as F7 does.
struct CloseRequest {};

}  // namespace tunex
