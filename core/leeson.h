#pragma once
// Leeson's estimate of an oscillator's single-sideband phase noise from the
// tank's loaded Q, in the form of his 1966 paper (D. B. Leeson, "A simple
// model of feedback oscillator noise spectrum", Proc. IEEE 54 (2), 1966):
//   L(fm) = 10 log10[ F k T / (2 Ps) (1 + (f0 / (2 QL fm))^2) (1 + fc / fm) ]
// in dBc/Hz, with T = 290 K, F the active device's noise factor, Ps the
// signal power at its input and fc its flicker corner. It is an estimate:
// some texts write 2 F k T / Ps (6 dB higher) or take the tank's power for
// Ps.

#include <array>
#include <optional>
#include <string>

#include "core/input_problem.h"
#include "core/tank_constants.h"

namespace tunex {

struct LeesonInputs {
  double NFdB = 0;                           // the active device's noise figure, dB
  double PdBm = 0;                           // the signal power at its input, dBm
  double fcHz = 0;                           // its flicker (1/f) corner, Hz
  double ratio = tank::kDefaultLoadedRatio;  // loaded Q over unloaded Q

  friend bool operator==(const LeesonInputs&, const LeesonInputs&) = default;
};

// What is wrong with the inputs, or nothing when they are sound: a negative
// or infinite noise figure, a power that is not a finite number, a negative
// or infinite flicker corner, a ratio outside (0, 1].
std::optional<InputProblem> leesonProblem(const LeesonInputs& inputs);

// The signal powers, in dBm, of the small-signal device the estimate
// assumes: outside them the device limits or compresses, and Leeson's
// linear model says little (his paper's oscillators ran at milliwatts).
inline constexpr double kSmallSignalLeastDbm = -30, kSmallSignalMostDbm = 30;

// A warning for inputs that are sound but beyond what the estimate models
// (a power outside the small-signal range), or nothing.
std::optional<std::string> leesonCaution(const LeesonInputs& inputs);

// F from the noise figure in dB.
double noiseFactor(double NFdB);
// W from dBm.
double powerWatts(double PdBm);
// The estimate's floor far from the carrier: F k T / (2 Ps), per Hz.
double leesonFloor(double F, double Ps);
// The tank's share: 1 + (f0 / (2 QL fm))^2, f0 and fm in Hz.
double leesonTankFactor(double f0Hz, double QL, double fmHz);
// The device's flicker noise: 1 + fc / fm.
double leesonFlickerFactor(double fcHz, double fmHz);

// L(fm) in dBc/Hz for a tank of unloaded Q qu at f0 (Hz), loaded by the
// inputs' ratio.
double leesonPhaseNoise(const LeesonInputs& inputs, double f0Hz, double qu, double fmHz);

// L(fm) at the offsets of tank::kLeesonOffsetsHz.
std::array<double, tank::kLeesonOffsetsHz.size()> leesonPhaseNoiseAtOffsets(
    const LeesonInputs& inputs, double f0Hz, double qu);

}  // namespace tunex
