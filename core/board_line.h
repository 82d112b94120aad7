#pragma once
// Whether the record's line is described by its board: its Zo and sLambda
// are what the microstrip panel computes from Er, h, t, w and l at fo, within
// the single rounding and the data file's seven digits. Such a line moves
// with its board (a permittivity that drifts with temperature); a line typed
// as Zo and sLambda on the main screen is described by those values alone.
// A board on which the panel's calculation fails describes no line.

#include "core/resonator_params.h"

namespace tunex {

// Relative, for Zo and for sLambda.
inline constexpr double kBoardLineTolerance = 2e-6;

bool lineDescribedByBoard(const ResonatorParams& p);

// The panel's Zo and sLambda of the record's board with the permittivity Er
// in place of the record's, as the panel would store them.
struct BoardLine {
  float Zo = 0, sLambda = 0;
};

BoardLine boardLineWith(const ResonatorParams& p, float Er);

}  // namespace tunex
