#include "platform/desktop/printer_targets.h"

#include <stdexcept>

#include "platform/desktop/printer_devices.h"

namespace tunex {

namespace {

constexpr char kPipeMark = '|';
constexpr const char* kStdoutTarget = "-";

}  // namespace

std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& target) {
  if (target.empty()) return makeFileDevice(kDefaultPrinterTarget);
  if (target == kStdoutTarget) return makeStdoutDevice();
  if (target.front() == kPipeMark) {
    std::string command = target.substr(1);
    if (command.find_first_not_of(" \t") == std::string::npos) {
      throw std::invalid_argument("no command after \"|\" in the printer target");
    }
    return makePipeDevice(std::move(command));
  }
  return makeFileDevice(target);
}

}  // namespace tunex
