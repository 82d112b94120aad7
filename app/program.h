#pragma once
// The program as the command line asks for it: help, version, the batch
// report, or the interactive program in a window or headless. Writes its
// one-line messages to standard error and returns the exit status.

#include "app/command_line.h"

namespace tunex {

// Exit statuses besides the program's own (0 after F7 or a used-up key
// script, 130 after Ctrl+C at a prompt).
inline constexpr int kExitFailed = 1;  // a batch failure or a screenshot not written
inline constexpr int kExitUsage = 2;   // a bad command line, font, key script or display

int runProgram(const CommandLine& cl);

}  // namespace tunex
