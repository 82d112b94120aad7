#pragma once
// The four formulas that reduce the resonator to reactances at a trial
// frequency. f in MHz, C in pF, L in nH, R, X, Zo in ohm, phi in radians.
// Arguments taken by reference are in-out: an exact 0 is replaced by the
// guard value, and the caller's variable keeps the replacement.
// They keep no state and show nothing; a division by zero, an overflow or
// an invalid operation throws Failure.

namespace tunex {

struct Reflection {
  float rho = 0, phi = 0;
};
struct Impedance {
  float R = 0, X = 0;
};

float branchReactance(float& f, float& C, float L);
float capacitanceFromReactance(float& f, float& X);
Reflection impedanceToReflection(float Zo, float& R, float& X);
Impedance reflectionToImpedance(float Zo, float rho, float phi);

}  // namespace tunex
