#pragma once
// The program's command line: which command to run and what it is asked,
// as one request per command. `tunex [OPTION]...` starts the interactive
// program; `tunex SUBCOMMAND [DATAFILE] [OPTION]...` runs a batch mode. The
// flag forms `--report`, `--sweep` and `--microstrip` of the batch modes are
// read as their subcommands. Parsing only reads the arguments (and the text
// of a --keys-file); it opens no window, font, file or printer.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/design_search.h"
#include "core/line_run.h"
#include "core/oscillator.h"
#include "core/resonator_params.h"
#include "core/spice_run.h"
#include "core/sweep_run.h"
#include "core/tank_run.h"
#include "core/temperature.h"
#include "core/tolerance_spread.h"
#include "core/touchstone_run.h"

namespace tunex {

// The program's commands: the interactive start and the batch subcommands,
// in the order of the requests in `Request`.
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
  Touchstone,
  Oscillator,
  Temperature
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

// --- The parts that several commands' requests share -----------------------

// The --set values, in the order given.
struct RecordSettings {
  std::vector<ParamSetting> sets;

  friend bool operator==(const RecordSettings&, const RecordSettings&) = default;
};

// Where a batch command's record comes from: a data file, or a built-in
// example; the --set values go into it after loading.
struct RecordSource : RecordSettings {
  std::optional<std::string> dataFile;  // named on the command line; none: tunex1.dat
  std::optional<std::string> example;   // --example NAME: a built-in circuit instead

  friend bool operator==(const RecordSource&, const RecordSource&) = default;
};

// -o FILE: the main output (none: standard output). A batch subcommand
// writes no file it was not asked to write.
struct MainOutput {
  std::optional<std::string> output;

  friend bool operator==(const MainOutput&, const MainOutput&) = default;
};

// --json: the results as one JSON object.
struct JsonOutput {
  bool json = false;

  friend bool operator==(const JsonOutput&, const JsonOutput&) = default;
};

// --plot FILE: a figure, PNG or SVG by its name.
struct FigureOutput {
  std::optional<std::string> plot;

  friend bool operator==(const FigureOutput&, const FigureOutput&) = default;
};

// The tank's losses and Leeson's inputs.
struct LossInputs {
  LossRequest losses;

  friend bool operator==(const LossInputs&, const LossInputs&) = default;
};

// The Colpitts device round the tank: --colpitts and --bias are both needed
// where any of these is given.
struct DeviceInputs {
  std::optional<std::pair<double, double>> colpitts;  // CA, CB in pF
  std::optional<double> bias;                         // IE in mA
  double beta = oscillator::kDefaultBeta;
  std::optional<double> coupling;  // Cc in pF
  double tempC = oscillator::kDefaultTemperatureC;

  bool anyGiven() const;
  // The device as core takes it, where --colpitts and --bias are given.
  std::optional<DeviceRequest> device() const;

  friend bool operator==(const DeviceInputs&, const DeviceInputs&) = default;
};

// --varactor FILE with --tuning V1,V2,V3: Cv1, Cv2, Cv3 as the varactor's
// table gives them at the three voltages.
struct VaractorInputs {
  std::optional<std::string> varactor;         // the table, a CSV file
  std::optional<std::array<float, 3>> tuning;  // V of Cv1, Cv2, Cv3

  friend bool operator==(const VaractorInputs&, const VaractorInputs&) = default;
};

// --tc C=PPM,L=PPM,Cv=PPM,Er=PPM: the parts' temperature coefficients, by
// which the circuit is taken at a temperature other than 25 degC.
struct TemperatureInputs {
  std::optional<TemperatureCoefficients> tc;

  friend bool operator==(const TemperatureInputs&, const TemperatureInputs&) = default;
};

// --- One request per command -----------------------------------------------

struct InteractiveRequest : RecordSettings {
  bool headless = false;
  std::string keys;                       // --keys SCRIPT and the text of --keys-file FILE
  std::optional<std::string> screenshot;  // --screenshot FILE
  std::string font;                       // --font FILE (empty: the default console font)
  std::string printer;                    // --printer TARGET (empty: tunex1.prn)
  int scale = 0;                          // --scale N (0: the window chooses)
  bool fullscreen = false;

  friend bool operator==(const InteractiveRequest&, const InteractiveRequest&) = default;
};

// tunex report: the record's report after one calculation.
struct ReportCommand : RecordSource, MainOutput, JsonOutput, VaractorInputs {
  friend bool operator==(const ReportCommand&, const ReportCommand&) = default;
};

// tunex sweep: the tuning curve, with the tank's losses where given.
struct SweepCommand : RecordSource,
                      MainOutput,
                      JsonOutput,
                      FigureOutput,
                      LossInputs,
                      DeviceInputs,
                      VaractorInputs {
  SweepRequest sweep;

  friend bool operator==(const SweepCommand&, const SweepCommand&) = default;
};

// tunex microstrip: the record's line, by either model.
struct MicrostripCommand : RecordSource, MainOutput, JsonOutput, FigureOutput {
  LineRequest line;

  friend bool operator==(const MicrostripCommand&, const MicrostripCommand&) = default;
};

// tunex examples [NAME]: the list, or one example written as a data file
// (-o names that file).
struct ExamplesCommand : MainOutput, JsonOutput {
  std::optional<std::string> name;
  bool force = false;  // --force: replace a data file that is there

  friend bool operator==(const ExamplesCommand&, const ExamplesCommand&) = default;
};

// tunex design: the search for the values that give a target (its start
// is the loaded record), and the data file the found record goes into.
struct DesignCommand : RecordSource, MainOutput, JsonOutput, VaractorInputs {
  std::optional<std::pair<float, float>> band;  // --band F1:F3, MHz
  std::optional<float> center;                  // --center F, MHz
  std::vector<std::string> vary;                // --vary A[,B]
  std::optional<StandardSeries> snap;           // --snap SERIES
  std::optional<std::string> write;             // --write FILE

  // The search as core takes it; its start is filled in by the mode.
  DesignRequest search() const;

  friend bool operator==(const DesignCommand&, const DesignCommand&) = default;
};

// tunex tolerance: the spread of the band (its nominal circuit is the
// loaded record), and the file of the sample rows.
struct ToleranceCommand : RecordSource,
                          MainOutput,
                          JsonOutput,
                          FigureOutput,
                          VaractorInputs,
                          TemperatureInputs {
  ToleranceRequest request;
  std::optional<std::string> samplesCsv;  // --samples-csv FILE
  // --range TMIN:TMAX (degC) with --tc: the yield judged at both ends.
  std::optional<std::pair<double, double>> range;

  friend bool operator==(const ToleranceCommand&, const ToleranceCommand&) = default;
};

// tunex tank: the tank with its losses at the three settings.
struct TankCommand : RecordSource,
                     MainOutput,
                     JsonOutput,
                     LossInputs,
                     VaractorInputs,
                     TemperatureInputs {
  TankRequest tank;
  double tempC = kReferenceTemperature;  // --temp: the tank's temperature, with --tc

  friend bool operator==(const TankCommand&, const TankCommand&) = default;
};

// tunex spice: one setting's tank as a netlist; with the device, the
// oscillator round it as a transient bench.
struct SpiceCommand : RecordSource, MainOutput, LossInputs, DeviceInputs, VaractorInputs {
  SpiceRequest spice;

  friend bool operator==(const SpiceCommand&, const SpiceCommand&) = default;
};

// tunex touchstone: one setting's node impedance over frequency.
struct TouchstoneCommand : RecordSource, MainOutput, LossInputs, VaractorInputs {
  TouchstoneRequest touchstone;

  friend bool operator==(const TouchstoneCommand&, const TouchstoneCommand&) = default;
};

// tunex oscillator: the Colpitts oscillator round the tank at the three
// settings.
// With --tc the transistor's --temp is the tank's temperature too.
struct OscillatorCommand : RecordSource,
                           MainOutput,
                           JsonOutput,
                           LossInputs,
                           DeviceInputs,
                           TemperatureInputs,
                           VaractorInputs {
  std::optional<DeviceNoise> noise;  // --noise NF_DB,FC_HZ

  // The request as core takes it (the device given, as the checks ensure).
  OscillatorRequest oscillator() const;

  friend bool operator==(const OscillatorCommand&, const OscillatorCommand&) = default;
};

// tunex temperature: the band at TMIN, 25 degC and TMAX, its drift, and
// with --require whether it covers the channel at both extremes.
struct TemperatureCommand : RecordSource,
                            MainOutput,
                            JsonOutput,
                            VaractorInputs,
                            TemperatureInputs {
  std::optional<std::pair<double, double>> range;    // --range TMIN:TMAX, degC
  std::optional<std::pair<double, double>> require;  // --require FLO:FHI, MHz

  // The request as core takes it, on the record and the varactor loaded.
  TemperatureRequest temperature(const ResonatorParams& params,
                                 const std::optional<VaractorTuning>& varactor) const;

  friend bool operator==(const TemperatureCommand&, const TemperatureCommand&) = default;
};

// -h, --help: the help of a command.
struct HelpRequest {
  Command command = Command::Interactive;

  friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// --version.
struct VersionRequest {
  friend bool operator==(const VersionRequest&, const VersionRequest&) = default;
};

// The parsed command line. The first twelve alternatives are the commands'
// requests in the order of `Command`.
using Request = std::variant<InteractiveRequest, ReportCommand, SweepCommand, MicrostripCommand,
                             ExamplesCommand, DesignCommand, ToleranceCommand, TankCommand,
                             SpiceCommand, TouchstoneCommand, OscillatorCommand, TemperatureCommand,
                             HelpRequest, VersionRequest>;

// The request of a command with no option given.
Request defaultRequest(Command c);
// The command a request runs, or whose help it asks for.
Command commandOf(const Request& r);

// args are the arguments after the program's name. Options that take a
// value also accept the form --option=VALUE. Every value is checked by its
// kind as it is read, and the options of the command against each other
// once it is read whole. Throws UsageError with a one-line message.
Request parseCommandLine(const std::vector<std::string>& args);

// The options read into the command's request, each checked by its kind,
// before the checks between options: what a single option makes of the
// default request.
Request readCommandLine(const std::vector<std::string>& args);

// What a batch subcommand sets in the record after loading it: the Er of a
// --substrate preset, then the --set values in the order given, so that a
// typed Er wins over the preset's wherever it stands on the line.
std::vector<ParamSetting> recordSettings(const Request& r);

// Applies the --set values to a loaded record, in the order given.
void applySettings(const std::vector<ParamSetting>& sets, ResonatorParams& p);

}  // namespace tunex
