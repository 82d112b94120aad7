#pragma once
// The command line as one table: every command with its synopsis and
// description, and every option with its value, its bounds, the commands
// that take it, its help and the member of the command's request it sets.
// The parser, `--help` and the manual page are all made from it; nothing
// else lists an option.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace tunex {

class CommandSet {
 public:
  constexpr CommandSet() = default;
  constexpr CommandSet(std::initializer_list<Command> commands) {
    for (Command c : commands) bits_ |= bit(c);
  }
  // The subcommands that compute on a circuit.
  static constexpr CommandSet circuit() {
    return CommandSet{Command::Report,    Command::Sweep,      Command::Microstrip, Command::Design,
                      Command::Tolerance, Command::Oscillator, Command::Temperature} |
           tanks();
  }
  // The lossy tank's subcommands: the tank itself and its exports of one setting.
  static constexpr CommandSet tanks() { return CommandSet{Command::Tank} | exports(); }
  static constexpr CommandSet exports() { return {Command::Spice, Command::Touchstone}; }
  static constexpr CommandSet batch() { return circuit() | CommandSet{Command::Examples}; }
  static constexpr CommandSet all() { return batch() | CommandSet{Command::Interactive}; }

  constexpr bool has(Command c) const { return (bits_ & bit(c)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  friend constexpr CommandSet operator|(CommandSet a, CommandSet b) {
    CommandSet s;
    s.bits_ = a.bits_ | b.bits_;
    return s;
  }
  // The commands of this set that are not in `other`.
  constexpr CommandSet without(CommandSet other) const {
    CommandSet s;
    s.bits_ = bits_ & ~other.bits_;
    return s;
  }
  friend constexpr CommandSet operator&(CommandSet a, CommandSet b) {
    CommandSet s;
    s.bits_ = a.bits_ & b.bits_;
    return s;
  }

 private:
  static constexpr unsigned bit(Command c) { return 1u << static_cast<unsigned>(c); }
  unsigned bits_ = 0;
};

struct OptionRow;

// How a row reaches the request: `read` puts the text, read by the row's
// kind, into the one member the row is bound to; `onlyMemberDiffers` says
// whether two requests of one command differ in that member and in nothing
// else (what the table's test asks of every row). Made by the templates of
// app/option_binding.h from the member itself.
struct OptionBinder {
  void (*read)(Request&, const OptionRow&, const std::string&) = nullptr;
  bool (*onlyMemberDiffers)(const Request& before, const Request& after) = nullptr;
};

// The help lists every way of a command with its examples; the manual page
// has its description and its options' paragraphs (data/manual).
struct CommandRow {
  Command command;
  std::string_view name;      // the subcommand ("report"); empty for the interactive start
  std::string_view alias;     // the older flag form ("--report"), or empty
  std::string_view operands;  // "[DATAFILE]"
  // Where the operand goes; none: the command takes no operand.
  OptionBinder operand;
  std::string_view summary;                    // its line in `tunex --help`
  std::span<const std::string_view> examples;  // "command line|what it does"
  std::string_view exitStatus;                 // what its statuses mean, one line
};

// How an option's text is read.
enum class ValueKind {
  Flag,        // no value
  Help,        // no value: the command's help instead of its run
  Version,     // no value: the version instead of a run
  Text,        // any text but an empty one
  KeyScript,   // any text, empty included
  KeyFile,     // a file whose text is a key script
  Count,       // a whole number within [min, max], read as an integer
  Setting,     // NAME=VALUE, NAME a data-file name, VALUE as at a value prompt
  Positive,    // a number as at a value prompt, above 0
  Range,       // FROM:TO, two numbers as at a value prompt
  CvRange,     // FROM:TO, two varactor values as at a value prompt, each above 0
  Triple,      // A,B,C, three numbers as at a value prompt
  FigureFile,  // a file name ending in .png or .svg

  // A name among those that `choices` lists.
  Choice,
  // A number as at a value prompt kept in double precision, for a model's
  // quantity (a loss tangent, a resistivity) whose digits a single would
  // move: 0 or more, or above 0.
  Amount,
  PositiveAmount,
  // Numbers read in double precision, in the syntax of a value prompt:
  Inputs,          // A,B,C[,D]: the numbers that `inputs` names, each within its bounds
  FrequencyRange,  // FROM:TO in MHz, 0 < FROM < TO, within a single's range
  LineLoss,        // LC[,LD] in dB, each 0 or more, or the word "microstrip"
  NameList,        // A,B,...: names between commas, none empty (judged by the command)
  Seed,            // a whole number from 0 to 2^64 - 1, read as an unsigned 64-bit integer
  // NAME=PCT[,NAME=PCT...], PCT read in double precision, more than 0 and
  // at most 50 (names judged by the command)
  ToleranceList,
  // NAME=PPM[,NAME=PPM...]: temperature coefficients in ppm/degC of C, L,
  // Cv and Er, each named at most once, each within +-5000
  TemperatureCoefficients,
  // TMIN:TMAX in degC, read in double precision (judged by the command)
  TemperatureRange,
};

// The word of --line-loss that takes the line's losses from the microstrip
// model.
inline constexpr std::string_view kMicrostripLineLoss = "microstrip";

// One number of an Inputs value and its bounds: low to high, low itself
// excluded where lowOpen.
struct InputBound {
  std::string_view name;
  std::string_view what;  // "the noise figure", as a message names it
  double low = 0, high = 0;
  bool lowOpen = false;
};

struct OptionRow {
  std::string_view name;       // "--points"
  std::string_view shortName;  // "-o", or empty
  std::string_view value;      // what the value is called in the help: "N", "FROM:TO"
  ValueKind kind;
  CommandSet commands;
  std::string_view help;       // the help line, one line of the help with its name
  long long min = 0, max = 0;  // the bounds of a Count, the numbers of Inputs

  // The names a Choice takes, as a message lists them: "kj, hj, none".
  std::string (*choices)() = nullptr;
  // The numbers of Inputs, in order; the first `min` are needed.
  std::span<const InputBound> inputs = {};
  bool repeatable = false;
  std::string_view excludes = {};  // an option of the same commands it cannot be given with
  OptionBinder bind = {};
  // A value the row takes, for the table's test: every row's option alone
  // must change its member of the request and nothing else.
  std::string_view sample = {};
};

std::span<const CommandRow> commandRows();
std::span<const OptionRow> optionRows();
const CommandRow& commandRow(Command c);

// The options a command takes, in table order.
std::vector<const OptionRow*> optionsOf(Command c);

// The bounds a row holds, as its help and manual page give them: "2 to
// 100000" for a Count, "NF_DB 0 to 30, ..." for Inputs; empty for others.
std::string boundsText(const OptionRow& row);
// One input's bounds: "0 to 30", "above 0 to 1".
std::string boundsText(const InputBound& input);

// The key under which the manual keeps an option's paragraph:
// "sweep --points", or "--set" where one paragraph serves every command.
std::string manualKey(Command c, const OptionRow& row);

// The data-file names of the 22 parameters, as the help lists them.
std::string parameterNames();

}  // namespace tunex
