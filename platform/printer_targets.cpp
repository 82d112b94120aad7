#include "platform/printer_targets.h"
// placeholder: to be implemented
namespace tunex {
std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string&) { return nullptr; }
}  // namespace tunex
