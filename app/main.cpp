// The program's entry point: the standard descriptors made safe, the
// command line, then the program itself.

#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "system/standard_descriptors.h"
#include "system/temporary_files.h"

int main(int argc, char** argv) {
  using tunex::ExitStatus;
  // Before anything is opened: a closed descriptor 2 must not become an
  // output file's and take the messages.
  tunex::openClosedStandardDescriptors();
  try {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    tunex::Request request;
    try {
      request = tunex::parseCommandLine(args);
    } catch (const tunex::UsageError& e) {
      std::cerr << "tunex: " << e.what() << " (see tunex --help)" << std::endl;
      return statusCode(ExitStatus::Usage);
    }
    // A batch command that a signal ends leaves no temporary file behind;
    // the window and the key script keep their own way of ending.
    if (!std::holds_alternative<tunex::InteractiveRequest>(request))
      tunex::removeTemporaryFilesOnSignals();
    return statusCode(tunex::runProgram(request));
  } catch (const std::exception& e) {
    std::cerr << "tunex: " << e.what() << std::endl;
    return statusCode(ExitStatus::Failed);
  }
}
