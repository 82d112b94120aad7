#pragma once
// The line's calculation on the record, as the panel runs it when it
// closes: the line equations (core/microstrip_line.h) on Er, h, t and w.
// Replaces a zero h, t or w by 0.0001 in the record first, then writes Zo;
// touches no other field. A calculation error throws Failure with the zero
// replacements kept and Zo as it was. No w/h check.

#include "core/resonator_params.h"

namespace tunex {

struct MicrostripResult {
  float effectivePermittivity = 0;
  float velocityFactor = 0;
};

MicrostripResult Microstrip(ResonatorParams& params);

// What closing the panel does to the record: Microstrip, then sLambda of l
// at fo on the line's velocity factor. A failed calculation leaves Zo and
// sLambda as they were (the zero replacements kept) and throws Failure.
MicrostripResult recomputeLineFromBoard(ResonatorParams& params);

}  // namespace tunex
