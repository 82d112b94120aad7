#include "microstrip/microstrip.h"
// placeholder: to be implemented
namespace tunex {
MicrostripResult Microstrip(ResonatorParams&) { return {}; }
}  // namespace tunex
