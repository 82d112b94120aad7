#pragma once
// The program's command line: which command to run and what it is asked.
// `tunex [OPTION]...` starts the interactive program; `tunex SUBCOMMAND
// [DATAFILE] [OPTION]...` runs a batch mode. The flag forms `--report`,
// `--sweep` and `--microstrip` of the batch modes are read as their
// subcommands. Parsing only reads the arguments (and the text of a
// --keys-file); it opens no window, font, file or printer.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/design_search.h"
#include "core/line_run.h"
#include "core/resonator_params.h"
#include "core/spice_run.h"
#include "core/sweep_run.h"
#include "core/tank_run.h"
#include "core/tolerance_spread.h"
#include "core/touchstone_run.h"

namespace tunex {

// The program's commands: the interactive start and the batch subcommands.
enum class Command {
  Interactive,
  Report,
  Sweep,
  Microstrip,
  Examples,
  Design,
  Tolerance,
  Tank,
  Spice,
  Touchstone
};

// A bad command line: one line naming what is wrong, status 2.
class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// --set NAME=VALUE: one parameter, by its data-file name, set after loading.
struct ParamSetting {
  ParamField field = nullptr;
  float value = 0;

  friend bool operator==(const ParamSetting&, const ParamSetting&) = default;
};

struct InteractiveRequest {
  bool headless = false;
  std::string keys;                       // --keys SCRIPT and the text of --keys-file FILE
  std::optional<std::string> screenshot;  // --screenshot FILE
  std::string font;                       // --font FILE (empty: the default console font)
  std::string printer;                    // --printer TARGET (empty: tunex1.prn)
  int scale = 0;                          // --scale N (0: the window chooses)
  bool fullscreen = false;

  friend bool operator==(const InteractiveRequest&, const InteractiveRequest&) = default;
};

// What every batch subcommand reads and where its output goes. A batch
// subcommand writes no file it was not asked to write.
struct BatchInput {
  std::optional<std::string> dataFile;  // named on the command line; none: tunex1.dat
  std::optional<std::string> example;   // --example NAME: a built-in circuit instead
  bool json = false;                    // --json
  std::optional<std::string> output;    // -o FILE: the main output (none: standard output)
  std::optional<std::string> plot;      // --plot FILE: a figure, PNG or SVG

  friend bool operator==(const BatchInput&, const BatchInput&) = default;
};

// tunex examples [NAME]: the list, or one example written as a data file.
struct ExamplesRequest {
  std::optional<std::string> name;
  bool force = false;  // --force: replace a data file that is there

  friend bool operator==(const ExamplesRequest&, const ExamplesRequest&) = default;
};

// tunex design: the search for the values that give a target (its start
// is the loaded record), and the data file the found record goes into.
struct DesignCommand {
  DesignRequest request;
  bool targetGiven = false;          // --band or --center
  std::optional<std::string> write;  // --write FILE

  friend bool operator==(const DesignCommand&, const DesignCommand&) = default;
};

// tunex tolerance: the spread of the band (its nominal circuit is the
// loaded record), and the file of the sample rows.
struct ToleranceCommand {
  ToleranceRequest request;
  std::optional<std::string> samplesCsv;  // --samples-csv FILE

  friend bool operator==(const ToleranceCommand&, const ToleranceCommand&) = default;
};

struct CommandLine {
  Command command = Command::Interactive;
  bool help = false;     // -h, --help: the help of `command`
  bool version = false;  // --version
  InteractiveRequest interactive;
  std::vector<ParamSetting> sets;  // --set NAME=VALUE, in the order given
  BatchInput input;
  SweepRequest sweep;
  LineRequest microstrip;
  ExamplesRequest examples;
  // The tank's losses and Leeson's inputs: tank, sweep, spice, touchstone.
  LossRequest losses;
  TankRequest tank;
  SpiceRequest spice;
  TouchstoneRequest touchstone;
  DesignCommand design;
  ToleranceCommand tolerance;
};

// args are the arguments after the program's name. Options that take a
// value also accept the form --option=VALUE. Throws UsageError with a
// one-line message for a bad argument, and for options that do not go
// together (see checkRequests).
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The checks between options that the table's exclusions do not make: the
// microstrip line's options of its second model without --model hj, a
// sweep's --points or --plot without --freqs, the tank's microstrip loss
// options without --line-loss microstrip, a tank without
// a loss, Leeson's inputs that the estimate does not take or that have no
// loss to work on. Throws UsageError; a request for help passes.
void checkRequests(const CommandLine& cl);

// What a batch subcommand sets in the record after loading it: the Er of a
// --substrate preset, then the --set values in the order given, so that a
// typed Er wins over the preset's wherever it stands on the line.
std::vector<ParamSetting> recordSettings(const CommandLine& cl);

// Applies the --set values to a loaded record, in the order given.
void applySettings(const std::vector<ParamSetting>& sets, ResonatorParams& p);

}  // namespace tunex
