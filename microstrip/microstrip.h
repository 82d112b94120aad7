#pragma once
// Hammerstad's equations: the impedance, effective permittivity and velocity
// factor of a microstrip line from Er, h (mm), t (um) and w (mm), with the
// strip width corrected for the thickness. Writes Zo into the record and
// replaces a zero h, t or w by 0.0001 there; touches no other field. A
// calculation error throws Failure and leaves Zo as it was. No w/h check.

#include "core/resonator_params.h"

namespace tunex {

struct MicrostripResult {
  float effectivePermittivity = 0;
  float velocityFactor = 0;
};

MicrostripResult Microstrip(ResonatorParams& params);

}  // namespace tunex
