#include "app/command_line.h"
// placeholder: to be implemented
namespace tunex {
CommandLine parseCommandLine(const std::vector<std::string>&) { return {}; }
}  // namespace tunex
