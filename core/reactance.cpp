#include "core/reactance.h"
// placeholder: to be implemented
namespace tunex {
float branchReactance(float&, float&, float) { return 0; }
float capacitanceFromReactance(float&, float&) { return 0; }
Reflection impedanceToReflection(float, float&, float&) { return {}; }
Impedance reflectionToImpedance(float, float, float) { return {}; }
}  // namespace tunex
