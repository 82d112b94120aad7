#pragma once
// The line equations the other way round: the strip width for a target
// impedance on a substrate, and the physical length for an electrical
// length. The width is searched over w/h from 0.001 to 1000, within the
// part of that range where the equations are defined, by bisection over the
// singles themselves, and it comes with the number of decimals of a mm that
// it must be printed with (by fixedText): that text, read back as a single,
// is the width whose line is returned, so the impedance shown is the one a
// reader of the printed width gets. Pure functions; they print nothing and check no
// validity range. A calculation error throws Failure.

#include "core/microstrip_line.h"

namespace tunex {

enum class WidthOutcome {
  Found,         // the printed width gives the target within 0.01 ohm
  NearestWidth,  // the target lies in a jump of the impedance: the nearest side
  OutOfReach,    // no width in the search range comes near: see `reach`
};

// What a substrate reaches over the search range: the impedance falls as
// the strip widens, from highestZo at the narrowest defined width to
// lowestZo at w/h = 1000.
struct ImpedanceReach {
  float narrowestW = 0, widestW = 0;  // mm
  float highestZo = 0, lowestZo = 0;  // ohm
  // The narrow end is where the corrected width turns negative, above w/h = 0.001.
  bool limitedByThickness = false;
};

// Zo on either side of the jump that holds the target (NearestWidth).
struct ImpedanceJump {
  float narrowW = 0, wideW = 0;    // adjacent singles, mm
  float narrowZo = 0, wideZo = 0;  // ohm
  bool betweenEquations = false;   // the step from the narrow to the wide strip at w/h = 1
};

struct WidthSynthesis {
  WidthOutcome outcome = WidthOutcome::OutOfReach;
  float w = 0;       // mm, as printed with `decimals` and read back; 0 when out of reach
  int decimals = 0;  // decimals of a mm to print w with, at least 4
  // The line with width w: line.Zo is the achieved impedance. Out of reach,
  // only line.used is set, to the substrate the search used (w = 0).
  MicrostripLine line;
  ImpedanceReach reach;
  ImpedanceJump jump;  // NearestWidth only
};

// The width for targetZo (ohm) on Er, h (mm), t (um); a zero h or t is
// replaced as the line equations do. A negative h or t has no width: the
// equations' failure is thrown.
WidthSynthesis synthesizeWidth(float Er, float h, float t, float targetZo);

struct LengthSynthesis {
  float l = 0;        // mm, as printed with `decimals` and read back
  int decimals = 0;   // at least 4; as many more as l needs to read back exactly
  float sLambda = 0;  // of the printed l at fo, as the panel computes it
  float degrees = 0;
};

// The length that is sLambda wavelengths long at fo (MHz) on a line with
// this velocity factor. fo = 0 is a division by zero.
LengthSynthesis synthesizeLength(double sLambda, float fo, float velocityFactor);

}  // namespace tunex
