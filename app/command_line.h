#pragma once
// The program's command line: what to run and with which devices. Parsing
// only reads the arguments (and the text of a --keys-file); it opens no
// window, font or printer.

#include <optional>
#include <string>
#include <vector>

namespace tunex {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string keys;                       // --keys SCRIPT and the text of --keys-file FILE
  std::optional<std::string> screenshot;  // --screenshot FILE
  std::string font;                       // --font FILE (empty: the default console font)
  std::string printer;                    // --printer TARGET (empty: tunex1.prn)
  std::optional<std::string> report;      // --report [DATAFILE]: batch report to stdout
  int scale = 0;                          // --scale N (0: the window chooses)
  bool fullscreen = false;
};

inline constexpr int kMinScale = 1, kMaxScale = 8;

// args are the arguments after the program's name. Several --keys and
// --keys-file are played in the order given. Options that take a value also
// accept the form --option=VALUE.
// Throws std::invalid_argument with a one-line message for a bad argument.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text that --help prints.
const char* usageText();

}  // namespace tunex
