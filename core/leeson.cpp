#include "core/leeson.h"

#include <cmath>

namespace tunex {

using namespace tank;

const char* leesonProblem(const LeesonInputs& inputs) {
  if (!(std::isfinite(inputs.NFdB) && inputs.NFdB >= 0))
    return "the noise figure must be a number of 0 dB or more";
  if (!std::isfinite(inputs.PdBm)) return "the signal power must be a finite number of dBm";
  if (!(std::isfinite(inputs.fcHz) && inputs.fcHz >= 0))
    return "the flicker corner must be a number of 0 Hz or more";
  if (!(inputs.ratio > 0 && inputs.ratio <= 1))
    return "the loaded Q ratio must be a number above 0 and at most 1";
  return nullptr;
}

double noiseFactor(double NFdB) { return std::pow(10, NFdB / 10); }

double powerWatts(double PdBm) { return kWattPerMilliwatt * std::pow(10, PdBm / 10); }

double leesonFloor(double F, double Ps) { return F * kBoltzmann * kNoiseTemperature / (2 * Ps); }

double leesonTankFactor(double f0Hz, double QL, double fmHz) {
  const double halfBandwidthRatio = f0Hz / (2 * QL * fmHz);
  return 1 + halfBandwidthRatio * halfBandwidthRatio;
}

double leesonFlickerFactor(double fcHz, double fmHz) { return 1 + fcHz / fmHz; }

double leesonPhaseNoise(const LeesonInputs& inputs, double f0Hz, double qu, double fmHz) {
  const double QL = qu * inputs.ratio;
  return 10 * std::log10(leesonFloor(noiseFactor(inputs.NFdB), powerWatts(inputs.PdBm)) *
                         leesonTankFactor(f0Hz, QL, fmHz) * leesonFlickerFactor(inputs.fcHz, fmHz));
}

std::array<double, kLeesonOffsetsHz.size()> leesonPhaseNoiseAtOffsets(const LeesonInputs& inputs,
                                                                      double f0Hz, double qu) {
  std::array<double, kLeesonOffsetsHz.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = leesonPhaseNoise(inputs, f0Hz, qu, kLeesonOffsetsHz[i]);
  return out;
}

}  // namespace tunex
