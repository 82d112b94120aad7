#pragma once
// `--help` and the manual page, both made from the option table.

#include <string>

#include "app/command_line.h"

namespace tunex {

// What `tunex --help` (the interactive start and the list of subcommands)
// or `tunex SUBCOMMAND --help` prints.
std::string helpText(Command command);

// The manual page: the template's text with its @SYNOPSIS@, @OPTIONS@ and
// @SUBCOMMANDS@ lines replaced by the table's, and @VERSION@ by version.
std::string manualPage(const std::string& templateText, const std::string& version);

}  // namespace tunex
