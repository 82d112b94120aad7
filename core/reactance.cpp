#include "core/reactance.h"

#include <cmath>

#include "core/checked_math.h"
#include "core/circuit_constants.h"

namespace tunex {

using namespace circuit;

namespace {

void replaceZero(float& value, float guard) {
  if (value == 0) value = guard;
}

}  // namespace

float branchReactance(float& f, float& C, float L) {
  replaceZero(C, kReactanceGuard);
  replaceZero(f, kReactanceGuard);
  const double pi = kPi;
  const float XL = toSingle(pi / kInductiveScale * f * L * 2);
  const float XC = toSingle(checkedDivide(kCapacitiveScale, double{C} * f * pi * 2));
  return toSingle(double{XL} - XC);
}

float capacitanceFromReactance(float& f, float& X) {
  replaceZero(f, kCapacitanceGuard);
  replaceZero(X, kCapacitanceGuard);
  return toSingle(checkedDivide(kCapacitiveScale, double{X} * f * kShortPi * 2));
}

Reflection impedanceToReflection(float Zo, float& R, float& X) {
  replaceZero(R, kReactanceGuard);
  replaceZero(X, kReactanceGuard);
  const float r = toSingle(checkedDivide(R, Zo));
  const float x = toSingle(checkedDivide(X, Zo));
  const double r2 = double{r} * r, x2 = double{x} * x;
  const double d = r2 + 2.0 * r + 1 + x2;
  float A = toSingle(checkedDivide(r2 - 1 + x2, d));
  const float B = toSingle(checkedDivide(2.0 * x, d));
  // The real part is kept off zero only for the angle's quotient.
  replaceZero(A, kReactanceGuard);
  Reflection out;
  out.phi = toSingle(std::atan(checkedDivide(B, A)));
  if (A < 0) out.phi = toSingle(double{out.phi} + kShortPi);
  out.rho = toSingle(checkedSqrt(double{A} * A + double{B} * B));
  return out;
}

Impedance reflectionToImpedance(float Zo, float rho, float phi) {
  const double D = double{rho} * rho - 2.0 * rho * std::cos(double{phi}) + 1;
  Impedance out;
  out.R = toSingle(checkedDivide(1 - double{rho} * rho, D) * Zo);
  out.X = toSingle(checkedDivide(std::sin(double{phi}), D) * Zo * rho * 2);
  return out;
}

}  // namespace tunex
