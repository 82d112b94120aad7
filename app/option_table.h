#pragma once
// The command line as one table: every command with its synopsis and
// description, and every option with its value, its bounds, the commands
// that take it and its help. The parser, the checks between options,
// `--help` and the manual page are all made from it; nothing else lists an
// option.

#include <array>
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
    return CommandSet{Command::Report, Command::Sweep, Command::Microstrip, Command::Design,
                      Command::Tolerance} |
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

struct CommandRow {
  Command command;
  std::string_view name;      // the subcommand ("report"); empty for the interactive start
  std::string_view alias;     // the older flag form ("--report"), or empty
  std::string_view operands;  // "[DATAFILE]"
  // Where the operand goes; none: the command takes no operand.
  void (*operand)(CommandLine&, const std::string&);
  std::string_view summary;  // its line in `tunex --help`
  std::string_view description;
  std::span<const std::string_view> examples;  // "command line|what it does"
  std::string_view exitStatus;                 // what its statuses mean
};

// How an option's text is read.
enum class ValueKind {
  Flag,        // no value
  Text,        // any text but an empty one
  KeyScript,   // any text, empty included
  Count,       // a whole number within [min, max], read as an integer
  Setting,     // NAME=VALUE, NAME a data-file name, VALUE as at a value prompt
  Positive,    // a number as at a value prompt, above 0
  Range,       // FROM:TO, two numbers as at a value prompt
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
  Reals,           // A,B,C[,D]: from min to max numbers, separated by commas
  FrequencyRange,  // FROM:TO in MHz, 0 < FROM < TO
  LineLoss,        // LC[,LD] in dB, each 0 or more, or the word "microstrip"
  NameList,        // A,B,...: names between commas, none empty (judged by the command)
  Seed,            // a whole number from 0 to 2^64 - 1, read as an unsigned 64-bit integer
  // NAME=PCT[,NAME=PCT...], PCT as at a value prompt (names and bounds
  // judged by the command)
  ToleranceList,
};

// The word of --line-loss that takes the line's losses from the microstrip
// model.
inline constexpr std::string_view kMicrostripLineLoss = "microstrip";

struct OptionValue {
  std::string text;  // as given
  long long count = 0;
  float number = 0;
  double amount = 0;  // an Amount or PositiveAmount
  std::array<float, 3> numbers{};
  std::vector<double> reals;  // the real kinds' numbers, in the order given
  ParamSetting setting;
  std::vector<std::string> names;
  std::uint64_t seed = 0;
  std::vector<ToleranceEntry> tolerances;
};

struct OptionRow {
  std::string_view name;       // "--points"
  std::string_view shortName;  // "-o", or empty
  std::string_view value;      // what the value is called in the help: "N", "FROM:TO"
  ValueKind kind;
  CommandSet commands;
  std::string_view help;       // the help line (wrapped as needed)
  std::string_view manual;     // the manual page's paragraph; empty: the help line
  long long min = 0, max = 0;  // the bounds of a Count, the numbers of Reals

  // The names a Choice takes, as a message lists them: "kj, hj, none".
  std::string (*choices)() = nullptr;
  bool repeatable = false;
  std::string_view excludes = {};  // an option of the same commands it cannot be given with
  void (*apply)(CommandLine&, const OptionValue&) = nullptr;
};

std::span<const CommandRow> commandRows();
std::span<const OptionRow> optionRows();
const CommandRow& commandRow(Command c);

// The options a command takes, in table order.
std::vector<const OptionRow*> optionsOf(Command c);

// The text of a key file; throws UsageError when it cannot be read.
std::string keyFileText(const std::string& file);

// The data-file names of the 22 parameters, as the help lists them.
std::string parameterNames();

}  // namespace tunex
