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

const char* failureOperation(FailureCode code) {
  switch (code) {
    case FailureCode::IllegalFunctionCall: return "an argument out of range";
    case FailureCode::Overflow: return "a result beyond the range of a single";
    case FailureCode::DivisionByZero: return "division by zero";
    case FailureCode::InvalidOperation: return "an operation outside its domain";
    case FailureCode::DeviceTimeout: return "the device did not answer in time";
    case FailureCode::DeviceFault: return "the device reported a fault";
    case FailureCode::OutOfPaper: return "the printer is out of paper";
    case FailureCode::DeviceIoError: return "the output could not be written";
    case FailureCode::DiskFull: return "the disk is full";
    case FailureCode::DeviceUnavailable: return "the device is not available";
    case FailureCode::PathFileAccessError: return "the file cannot be reached";
  }
  return "an unknown failure";
}

}  // namespace tunex
