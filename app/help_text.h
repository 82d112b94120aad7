#pragma once
// `--help` and the manual page, both made from the option table.

#include <string>
#include <vector>

#include "app/command_line.h"

namespace tunex {

// What `tunex --help` (the interactive start and the list of subcommands)
// or `tunex SUBCOMMAND --help` prints.
std::string helpText(Command command);

// The manual page: the template's text with its @SYNOPSIS@, @OPTIONS@ and
// @SUBCOMMANDS@ lines replaced by the table's, with the paragraphs of
// paragraphText (data/manual/paragraphs.txt: "@ KEY" lines, each followed
// by its text), and @VERSION@ by version.
std::string manualPage(const std::string& templateText, const std::string& paragraphText,
                       const std::string& version);

// The keys of paragraphText that the table asks for and that it does not
// have: a command's ("sweep", "sweep exit") or an option's ("sweep
// --points", or "--points" for every command that takes it).
std::vector<std::string> missingParagraphs(const std::string& paragraphText);

}  // namespace tunex
