// The program's entry point: the command line, then the program itself.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
  using tunex::ExitStatus;
  try {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    tunex::Request request;
    try {
      request = tunex::parseCommandLine(args);
    } catch (const tunex::UsageError& e) {
      std::cerr << "tunex: " << e.what() << " (see tunex --help)" << std::endl;
      return statusCode(ExitStatus::Usage);
    }
    return statusCode(tunex::runProgram(request));
  } catch (const std::exception& e) {
    std::cerr << "tunex: " << e.what() << std::endl;
    return statusCode(ExitStatus::Failed);
  }
}
