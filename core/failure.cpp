#include "core/failure.h"

namespace tunex {

const char* failureText(FailureCode code) {
  switch (code) {
    case FailureCode::IllegalFunctionCall: return "Illegal function call";
    case FailureCode::Overflow: return "Overflow";
    case FailureCode::DivisionByZero: return "Division by zero";
    case FailureCode::InvalidOperation: return "Illegal function call";
    case FailureCode::DeviceTimeout: return "Device timeout";
    case FailureCode::DeviceFault: return "Device fault";
    case FailureCode::OutOfPaper: return "Out of paper";
    case FailureCode::DeviceIoError: return "Device I/O error";
    case FailureCode::DiskFull: return "Disk full";
    case FailureCode::DeviceUnavailable: return "Device unavailable";
    case FailureCode::PathFileAccessError: return "Path/File access error";
  }
  return "Unknown failure";
}

}  // namespace tunex
