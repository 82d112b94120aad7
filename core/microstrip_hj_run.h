#pragma once
// The whole computation of the line as it is built, as the command line
// asks for it: the record's line at fo (or the width for a target
// impedance, the length for a target electrical length), its frequency
// sweep, and the line's losses for the lossy tank. Pure data in, pure data
// out; nothing is printed and the record is not changed.

#include <optional>
#include <string>
#include <vector>

#include "core/batch_result.h"
#include "core/microstrip_hj.h"
#include "core/microstrip_hj_synthesis.h"
#include "core/resonator_params.h"

namespace tunex {

struct HjMicrostripRequest {
  // The record's line as it is held.
  float Er = 0;
  float h = 0;   // mm
  float t = 0;   // um
  float w = 0;   // mm
  float l = 0;   // mm
  float fo = 0;  // MHz
  HjLineOptions options;
  std::optional<float> targetZo;       // ohm: the width is synthesized for it at fo
  std::optional<float> targetDegrees;  // the length is synthesized for it at fo,
  std::optional<float> targetSLambda;  // or for this (wins over degrees)
};

// The record's line data with the model's options.
HjMicrostripRequest hjRequestFor(const ResonatorParams& params, const HjLineOptions& options);

struct HjMicrostripResult {
  std::string_view model = "hj";
  // The line computed: the record's values, a synthesized w or l as printed
  // with its decimals (0: as held, printed as the shortest text that reads
  // back).
  float Er = 0, h = 0, t = 0, w = 0, l = 0, fo = 0;
  int wDecimals = 0, lDecimals = 0;
  HjLineOptions options;

  // The classic table's rows, from the dispersive values at fo.
  double Zo = 0, eeff = 0;
  double vf = 0;  // 1 / sqrt(eeff)
  double wh = 0;  // w / h
  double sLambda = 0, degrees = 0;

  // The model's own rows.
  double ZoStatic = 0, eeffStatic = 0;
  double alphaCdBPerM = 0, alphaDdBPerM = 0, alphadBPerM = 0;
  double lossDb = 0;  // over l
  double skinDepthUm = 0;
  double qLine = 0;

  bool valid = false;
  std::vector<std::string> warnings;  // one line each: where valid is false, and why

  // A target impedance no width that a single holds meets within 0.01 ohm:
  // the nearest width is given, with a warning.
  bool nearestWidth = false;
  // A target impedance no width reaches: only `reach` (and the request's
  // values above) are set.
  bool outOfReach = false;
  HjImpedanceReach reach;
};

// Throws Failure for a line outside the model's domain (see
// outOfDomainInput) or a calculation that fails; the options must have
// passed optionsError.
HjMicrostripResult runHjMicrostrip(const HjMicrostripRequest& request);

// The line of a request, with the record's (not a synthesized) width.
HjLine hjLineOf(const HjMicrostripRequest& request);

// Nepers to decibels.
double decibels(double nepers);

// --- The frequency sweep ---

// "the sweep needs 0 < FROM < TO" or "... 2 to 100000 points"; nothing
// when the sweep is good.
std::optional<std::string> sweepError(float fromMHz, float toMHz, int points);

// points frequencies from fromMHz to toMHz, linear, each rounded to a
// single as the record holds fo: the first is fromMHz and the last toMHz.
std::vector<float> sweepFrequencies(float fromMHz, float toMHz, int points);

struct HjSweep {
  // One point per frequency, each the single-frequency evaluation
  // (evaluateHjLine) at it, up to the one whose calculation failed.
  std::vector<HjLinePoint> points;
  bool valid = false;  // every point within the papers' ranges
  std::vector<std::string> warnings;
  // What stopped the sweep at point points.size() + 1, naming it.
  std::optional<FailureReport> failure;
};

// The range must have passed sweepError.
HjSweep sweepHjLine(const HjLine& line, float fromMHz, float toMHz, int points);

// --- For the lossy tank ---

// The losses of the record's line (Er, h, t, w over its length l) at fo, in
// dB: the conductor's and the dielectric's.
struct LineLossDb {
  double conductor = 0;
  double dielectric = 0;
};
LineLossDb recordLineLoss(const ResonatorParams& params, const HjLineOptions& options);

}  // namespace tunex
