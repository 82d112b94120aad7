#pragma once
// The program's command line: what to run and with which devices. Parsing
// only reads the arguments (and the text of a --keys-file); it opens no
// window, font or printer.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/resonator_params.h"

namespace tunex {

// --set NAME=VALUE: one parameter, by its data-file name, set after loading.
struct ParamSetting {
  ParamField field = nullptr;
  float value = 0;

  friend bool operator==(const ParamSetting&, const ParamSetting&) = default;
};

// What --microstrip is asked for besides the line's own data: the width
// for an impedance, the length for an electrical length (in degrees or in
// wavelengths, one of the two). Every target given is a positive number.
struct MicrostripTargets {
  std::optional<float> zo;       // --zo OHM
  std::optional<float> degrees;  // --degrees D
  std::optional<float> sLambda;  // --slambda S

  friend bool operator==(const MicrostripTargets&, const MicrostripTargets&) = default;
};

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string keys;                           // --keys SCRIPT and the text of --keys-file FILE
  std::optional<std::string> screenshot;      // --screenshot FILE
  std::string font;                           // --font FILE (empty: the default console font)
  std::string printer;                        // --printer TARGET (empty: tunex1.prn)
  std::optional<std::string> report;          // --report [DATAFILE]: batch report to stdout
  std::optional<std::string> sweep;           // --sweep [DATAFILE]: the tuning curve to stdout
  std::optional<std::string> microstrip;      // --microstrip [DATAFILE]: the line to stdout
  MicrostripTargets lineTargets;              // --zo, --degrees, --slambda of --microstrip
  std::vector<ParamSetting> sets;             // --set NAME=VALUE, in the order given
  bool json = false;                          // --json: a batch mode writes JSON
  int points = 101;                           // --points N of the sweep
  std::optional<std::pair<float, float>> cv;  // --cv FROM:TO of the sweep, pF
  std::optional<std::array<float, 3>> volts;  // --volts V1,V2,V3 of the sweep
  std::optional<std::string> plot;            // --plot FILE of the sweep
  int scale = 0;                              // --scale N (0: the window chooses)
  bool fullscreen = false;
};

inline constexpr int kMinScale = 1, kMaxScale = 8;

// args are the arguments after the program's name. Several --keys and
// --keys-file are played in the order given. Options that take a value also
// accept the form --option=VALUE.
// Throws std::invalid_argument with a one-line message for a bad argument.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// Applies the --set values to a loaded record, in the order given.
void applySettings(const std::vector<ParamSetting>& sets, ResonatorParams& p);

// The text that --help prints.
const char* usageText();

}  // namespace tunex
