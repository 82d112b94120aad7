#pragma once
// The program as the command line asks for it: help, version, a batch
// subcommand, or the interactive program in a window or headless. Writes its
// one-line messages to standard error and returns the exit status.

#include <ostream>

#include "app/command_line.h"
#include "core/exit_status.h"
#include "display/calendar_date.h"

namespace tunex {

// A batch subcommand, its output to out and its messages to err.
ExitStatus runBatch(const Request& request, std::ostream& out, std::ostream& err,
                    const CalendarDate& today);

ExitStatus runProgram(const Request& request);

}  // namespace tunex
