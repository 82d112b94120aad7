#pragma once
// The microstrip line on the command line: the record's line data (Er, h,
// t, w, l, fo) through the line equations, or the width for a target
// impedance and the length for a target electrical length, written to out
// as a small aligned table or one JSON object. Warnings and failures go to
// err, one line each; a failure writes nothing to out. Takes the record as
// loaded and changes nothing, the data file least of all.

#include <ostream>

#include "app/command_line.h"
#include "core/resonator_params.h"

namespace tunex {

struct MicrostripRequest {
  MicrostripTargets targets;
  bool json = false;
};

// 0 when the line was written, also with a w/h outside the equations' range
// or a target in a step of the impedance (each with its warning); 1 for a
// calculation failure or a target impedance this substrate cannot reach.
int runMicrostripBatch(const ResonatorParams& params, const MicrostripRequest& request,
                       std::ostream& out, std::ostream& err);

}  // namespace tunex
