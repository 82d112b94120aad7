#pragma once
// The constants of the lossy tank and of the phase-noise estimate, double
// precision, with their sources.

#include <array>
#include <numbers>

namespace tunex::tank {

// Nepers per decibel: 1 Np is 20 / ln 10 = 8.686 dB (ISO 80000-3: an
// attenuation in dB is 20 log10 of the amplitude ratio, in Np its natural
// logarithm).
inline constexpr double kNeperPerDecibel = std::numbers::ln10 / 20;

// Boltzmann's constant in J/K, exact since the 2019 redefinition of the SI.
inline constexpr double kBoltzmann = 1.380649e-23;
// The reference temperature T0 of noise figures, in K (IEEE Std 161; Friis).
inline constexpr double kNoiseTemperature = 290;

// Hz and kHz per MHz; W per mW.
inline constexpr double kHzPerMHz = 1e6;
inline constexpr double kKHzPerMHz = 1e3;
inline constexpr double kWattPerMilliwatt = 1e-3;

// The offsets from the carrier at which the estimate is given, in Hz.
inline constexpr std::array<double, 4> kLeesonOffsetsHz = {1e3, 1e4, 1e5, 1e6};
// The offset of the sweep's phase-noise column, in Hz.
inline constexpr double kSweepOffsetHz = 1e5;
// Loaded Q over unloaded Q when the designer gives no ratio: the load takes
// as much power as the tank's own losses (a matched load).
inline constexpr double kDefaultLoadedRatio = 0.5;

// The search for the lossy resonance round the Enter run's frequency: the
// first look lies this far off it (relative), or twice the distance that one
// Newton step from there gives, if that is further; each next look lies twice
// as far, up to the widest search.
inline constexpr double kFirstLook = 1e-7;
inline constexpr double kWidestSearch = 0.5;
// The refinement stops when a Newton step moves f by no more than this
// many units in the last place of f (the rounding of Im Z near its zero
// moves a Newton step by about as much), or when the bracket holds two
// adjacent doubles, or after so many steps: bisection alone closes any
// bracket of frequencies in far fewer.
inline constexpr double kRootUlps = 4;
inline constexpr int kRefinementSteps = 200;

// tanh(s) / s as a power series in u = s^2 below this |u|, where the closed
// form's derivative would lose digits: the eight terms below leave an error
// under 1e-19 there.
inline constexpr double kTanhSeriesLimit = 1e-2;
// The Maclaurin series of tanh(s) / s in powers of s^2: the coefficient of
// s^(2n-2) is 2^2n (2^2n - 1) B_2n / (2n)! with the Bernoulli numbers B_2n
// (Abramowitz and Stegun, Handbook of Mathematical Functions, 4.5.64).
inline constexpr std::array<double, 8> kTanhRatioSeries = {
    1.0,         -1.0 / 3,         2.0 / 15,          -17.0 / 315,
    62.0 / 2835, -1382.0 / 155925, 21844.0 / 6081075, -929569.0 / 638512875,
};

}  // namespace tunex::tank
