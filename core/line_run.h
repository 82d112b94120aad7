#pragma once
// The microstrip line of the command line as data: the record's line (Er,
// h, t, w, l, fo) through the panel's equations, or the width for a target
// impedance and the length for a target electrical length.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/batch_result.h"
#include "core/microstrip_hj.h"
#include "core/microstrip_line.h"
#include "core/resonator_params.h"
#include "core/substrate_presets.h"

namespace tunex {

// What is asked for besides the line's own data; every target is positive.
struct LineTargets {
  std::optional<float> zo;       // the width for this impedance, ohm
  std::optional<float> degrees;  // the length of this electrical length at fo
  std::optional<float> sLambda;  // the same in wavelengths

  friend bool operator==(const LineTargets&, const LineTargets&) = default;
};

// Which equations compute the line: the panel's single-precision ones, or
// the line as it is built (core/microstrip_hj.h).
enum class LineModel { Classic, HammerstadJensen };

// "classic", "hj".
std::string_view lineModelName(LineModel model);
std::optional<LineModel> lineModelNamed(std::string_view name);
// "classic, hj": for a message that lists them.
std::string lineModelNames();

struct LineRequest {
  LineTargets targets;
  LineModel model = LineModel::Classic;
  // The substrate preset (its Er goes into the record ahead of the --set
  // values, so that a typed Er wins; its tan delta is the default of the
  // line as it is built).
  const SubstratePreset* substrate = nullptr;
  // The options of the line as it is built, where they were given.
  std::optional<double> tanDelta;
  std::optional<double> rho;        // ohm m
  std::optional<double> roughness;  // um rms
  std::optional<Dispersion> dispersion;
  // The line over frequency: FROM:TO in MHz, in `points` points (none: 101).
  std::optional<std::pair<float, float>> freqs;
  std::optional<int> points;
  // List the substrate presets instead of computing a line.
  bool listSubstrates = false;

  friend bool operator==(const LineRequest&, const LineRequest&) = default;
};

// A frequency sweep's points when none are asked for.
inline constexpr int kDefaultLinePoints = 101;

// The options of the line as it is built: each one given, else the
// preset's tan delta, else the model's defaults (no dielectric loss,
// copper, a smooth strip, the Kirschning-Jansen dispersion).
HjLineOptions hjOptionsOf(const LineRequest& request);

// The line as it is written: the values the equations saw, the width and
// length as printed (a synthesized one with its decimals, 0: the shortest
// text that reads back), and what was asked for.
struct LineResult {
  LineTargets targets;
  MicrostripLine line;
  int wDecimals = 0;
  float l = 0;
  int lDecimals = 0;
  float fo = 0;
  float sLambda = 0, degrees = 0;
  bool valid = false;
  bool computed = false;  // false after a failure or a target out of reach
  BatchNotes notes;
};

LineResult computeLine(const ResonatorParams& params, const LineRequest& request);

}  // namespace tunex
