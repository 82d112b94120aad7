#include "core/microstrip.h"

#include "core/microstrip_line.h"

namespace tunex {

MicrostripResult Microstrip(ResonatorParams& params) {
  // The replaced zeros are the record's from here on, even when the
  // calculation then fails.
  const MicrostripDimensions used = guardZeroDimensions({params.Er, params.h, params.t, params.w});
  params.h = used.h;
  params.t = used.t;
  params.w = used.w;
  const MicrostripLine line = analyzeMicrostrip(used);
  params.Zo = line.Zo;
  return {line.effectivePermittivity, line.velocityFactor};
}

MicrostripResult recomputeLineFromBoard(ResonatorParams& params) {
  const MicrostripResult line = Microstrip(params);
  params.sLambda = electricalLength(params.l, params.fo, line.velocityFactor);
  return line;
}

}  // namespace tunex
