#include "core/board_line.h"

#include <cmath>

#include "core/failure.h"
#include "core/microstrip_line.h"

namespace tunex {

namespace {

bool within(double value, double reference) {
  if (value == reference) return true;
  return std::fabs(value - reference) <= kBoardLineTolerance * std::fabs(reference);
}

}  // namespace

BoardLine boardLineWith(const ResonatorParams& p, float Er) {
  const MicrostripLine line = analyzeMicrostrip({Er, p.h, p.t, p.w});
  return {line.Zo, electricalLength(p.l, p.fo, line.velocityFactor)};
}

bool lineDescribedByBoard(const ResonatorParams& p) {
  try {
    const BoardLine board = boardLineWith(p, p.Er);
    return within(p.Zo, board.Zo) && within(p.sLambda, board.sLambda);
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace tunex
