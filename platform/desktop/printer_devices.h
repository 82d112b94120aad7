#pragma once
// The kinds of printer device that makePrinterDevice chooses from, and the
// byte writing they share. Each opens nothing until its open() or first
// write(); failures are Failure(DeviceUnavailable) on opening and
// Failure(DeviceIoError) on writing.

#include <memory>
#include <string>
#include <string_view>

#include "display/printer.h"

namespace tunex {

// A file (appended to) or a device such as a printer port.
std::unique_ptr<PrinterDevice> makeFileDevice(std::string path);
// The program's standard output.
std::unique_ptr<PrinterDevice> makeStdoutDevice();
// A pipe to a command run by /bin/sh -c, one run of the command per sheet.
std::unique_ptr<PrinterDevice> makePipeDevice(std::string command);

// Writes every byte to the descriptor, through short writes and
// interruptions; false when the descriptor refuses them.
bool writeAll(int fd, std::string_view bytes);

// A reader that goes away (a closed pipe) must give a write error, not end
// the program.
void ignoreBrokenPipes();

}  // namespace tunex
