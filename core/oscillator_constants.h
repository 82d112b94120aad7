#pragma once
// The constants of the oscillator round the tank, double precision, with
// their sources.

#include "core/tank_constants.h"

namespace tunex::oscillator {

// The elementary charge in C, exact since the 2019 redefinition of the SI;
// Boltzmann's constant is the tank's (tank::kBoltzmann).
inline constexpr double kElementaryCharge = 1.602176634e-19;
// 0 degC in K (the SI's definition of the Celsius scale).
inline constexpr double kZeroCelsius = 273.15;

// Hz per MHz, F per pF, A per mA, W per mW.
inline constexpr double kHzPerMHz = tank::kHzPerMHz;
inline constexpr double kFaradPerPicofarad = 1e-12;
inline constexpr double kAmperePerMilliampere = 1e-3;
inline constexpr double kWattPerMilliwatt = tank::kWattPerMilliwatt;
inline constexpr double kKilohertzPerMegahertz = 1e3;

// The device when the designer says nothing else: a current gain of 100 and
// 25 degC, the reference temperature of the parts' temperature
// coefficients.
inline constexpr double kDefaultBeta = 100;
inline constexpr double kDefaultTemperatureC = 25;

// The device values a request may hold: the bias in mA, the current gain,
// every capacitance (CA, CB, Cc) in pF, the temperature in degC.
inline constexpr double kMinBias = 0.001, kMaxBias = 1000;
inline constexpr double kMinBeta = 1, kMaxBeta = 1e4;
inline constexpr double kMinCapacitance = 0.001, kMaxCapacitance = 1e6;
inline constexpr double kMinTemperatureC = -55, kMaxTemperatureC = 150;

// The search for the oscillation below the tank's f0: steps of f0 / (20 Qu),
// a twentieth of the tank's bandwidth, so that the two zeros either side of
// the peak of Im Znode are not stepped over together; no further than half
// of f0. A tank without Qu (no loss) is stepped as one of Qu 500.
inline constexpr double kStepsPerBandwidth = 20;
inline constexpr double kSearchReach = 0.5;
inline constexpr double kLosslessSearchQ = 500;
// Along a sweep each point looks for its fosc first on the same steps next
// to where the neighbouring point found its own, at most a bandwidth's
// worth of them either way, before the full search from f0.
inline constexpr int kWarmSteps = static_cast<int>(kStepsPerBandwidth);
// A zero is refined by Newton steps kept inside its bracket until a step
// moves f by less than this (relative), or after so many steps.
inline constexpr double kRootTolerance = 1e-14;
inline constexpr int kRefinementSteps = 100;

// The oscillator starts where the margin exceeds 1; below 2 it leaves too
// little for the spread of production and temperature.
inline constexpr double kStartMargin = 1;
inline constexpr double kWarningMargin = 2;

// The least bias that starts it: below a starting bias, the bracket reaches
// down to a millionth of it; from a bias that does not start, the search
// halves down to a millionth and doubles up to 1024 times. The root is
// refined in log IE to this (relative) or after so many steps.
inline constexpr double kBiasFloorRatio = 1e-6;
inline constexpr double kBiasCeilingRatio = 1024;
inline constexpr double kBiasTolerance = 1e-9;
inline constexpr int kBiasSteps = 100;

// The Bessel functions: the power series below x = 25, the asymptotic
// expansion above, where its smallest term is about e^-2x; at most so many
// terms, the series stopped when a term falls below the rounding of the sum;
// the drive found by bisection to a few units of rounding.
inline constexpr double kBesselCrossover = 25;
inline constexpr int kBesselSeriesTerms = 200;
inline constexpr double kBesselTermMargin = 0.25;
inline constexpr int kBesselDriveSteps = 200;
inline constexpr double kBesselDriveTolerance = 4e-16;

}  // namespace tunex::oscillator
