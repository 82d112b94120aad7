#pragma once
// The line as it is built, the other way round: the strip width whose
// impedance at a frequency (with the dispersion chosen) is a target, and
// the length for an electrical length at that frequency. As for the
// classic line (core/microstrip_synthesis.h), the width is a single found
// by bisection over the singles themselves, between w/h = 0.001 and 1000,
// and comes with the number of decimals of a mm to print it with: that
// text, read back as a single, is the width whose line is returned, within
// 0.01 ohm of the target. The model's impedance has no steps, so a target
// between the two ends of the search is found, unless the singles are too
// coarse there to come within 0.01 ohm (widths below the smallest normal
// single): then the nearest width is given. Pure functions; a calculation
// failure throws Failure.

#include "core/microstrip_hj.h"

namespace tunex {

enum class HjWidthOutcome {
  Found,         // the printed width gives the target within 0.01 ohm
  NearestWidth,  // no single width does (the singles are too coarse there): the nearest
  OutOfReach,    // no width in the search range: see `reach`
};

// What the substrate reaches at the frequency: from highestZo at the
// narrowest width of the search down to lowestZo at the widest.
struct HjImpedanceReach {
  float narrowestW = 0, widestW = 0;   // mm: w/h = 0.001 and 1000
  double highestZo = 0, lowestZo = 0;  // ohm
};

struct HjWidthSynthesis {
  HjWidthOutcome outcome = HjWidthOutcome::OutOfReach;
  float w = 0;        // mm, as printed with `decimals` and read back; 0 when out of reach
  int decimals = 0;   // decimals of a mm to print w with, at least 4
  HjLinePoint point;  // the line with width w at the frequency (not out of reach)
  HjImpedanceReach reach;
};

// The width for targetZo (ohm) at fMHz on the substrate of `line` (its w is
// not used).
HjWidthSynthesis synthesizeHjWidth(const HjLine& line, double fMHz, double targetZo);

struct HjLengthSynthesis {
  float l = 0;         // mm, as printed with `decimals` and read back
  int decimals = 0;    // at least 4; as many more as l needs to read back exactly
  double sLambda = 0;  // of the printed l
  double degrees = 0;
};

// The length that is sLambda wavelengths long at fMHz on a line of
// effective permittivity eeff (at that frequency).
HjLengthSynthesis synthesizeHjLength(double sLambda, double fMHz, double eeff);

}  // namespace tunex
