#include "core/leeson.h"

#include <cmath>

#include "core/decimal_text.h"

namespace tunex {

using namespace tank;

std::optional<InputProblem> leesonProblem(const LeesonInputs& inputs) {
  if (!(std::isfinite(inputs.NFdB) && inputs.NFdB >= 0))
    return problemOf(RequestInput::LeesonNF, InputRule::Negative, inputs.NFdB);
  if (!std::isfinite(inputs.PdBm))
    return problemOf(RequestInput::LeesonPower, InputRule::NotFinite, inputs.PdBm);
  if (!(std::isfinite(inputs.fcHz) && inputs.fcHz >= 0))
    return problemOf(RequestInput::LeesonCorner, InputRule::Negative, inputs.fcHz);
  if (!(inputs.ratio > 0 && inputs.ratio <= 1)) {
    InputProblem problem =
        problemOf(RequestInput::LeesonRatio, InputRule::OutOfRange, inputs.ratio);
    problem.low = 0, problem.high = 1;
    return problem;
  }
  return std::nullopt;
}

std::optional<std::string> leesonCaution(const LeesonInputs& inputs) {
  if (inputs.PdBm >= kSmallSignalLeastDbm && inputs.PdBm <= kSmallSignalMostDbm)
    return std::nullopt;
  return "the signal power of " + shortestText(inputs.PdBm) + " dBm lies outside " +
         shortestText(kSmallSignalLeastDbm) + " to +" + shortestText(kSmallSignalMostDbm) +
         " dBm: Leeson's estimate assumes a small-signal device, so its phase noise there is a "
         "formula's figure, not the device's";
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
