#pragma once
// Where printed bytes go: a file or device path (appended to), standard
// output ("-"), or "|COMMAND", a pipe to a shell command that is closed after
// each form feed so that each sheet is one print job.

#include <memory>
#include <string>

#include "display/printer.h"
#include "platform/printout_name.h"

namespace tunex {

inline constexpr const char* kDefaultPrinterTarget = kPrintoutFileName;

std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& target);

}  // namespace tunex
