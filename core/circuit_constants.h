#pragma once
// The constants of the reactance formulas and of the resonance solver, all
// single precision. Each formula keeps its own value of pi.

namespace tunex::circuit {

// pi of branchReactance.
inline constexpr float kPi = 3.1415927f;
// The shorter pi of capacitanceFromReactance and of the half turn that
// impedanceToReflection adds for a negative real part.
inline constexpr float kShortPi = 3.14159f;
// 4 pi to six figures: turns the reflection coefficient along the line and back.
inline constexpr float kLinePhaseFactor = 12.5664f;

// pF * MHz and nH * MHz to ohm.
inline constexpr float kCapacitiveScale = 1e6f;
inline constexpr float kInductiveScale = 1000.0f;

// Replacement of an exact zero f or C in branchReactance, and of a zero R,
// X or real part A in impedanceToReflection.
inline constexpr float kReactanceGuard = 1e-4f;
// Replacement of an exact zero f or X in capacitanceFromReactance.
inline constexpr float kCapacitanceGuard = 0.001f;
// Replacement of an exact zero branch reactance X1, X2, Xv or Xs in the solver.
inline constexpr float kBranchGuard = 1e-5f;

// The solver starts each run at this frequency (MHz).
inline constexpr float kStartFrequency = 100.0f;
// A step moves f by at most this fraction of f.
inline constexpr float kStepGain = 0.2f;
// A setting has converged when the normalised reactance sum is below this.
inline constexpr float kTolerance = 1e-5f;

}  // namespace tunex::circuit
