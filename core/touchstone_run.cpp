#include "core/touchstone_run.h"

#include <cmath>

#include "core/decimal_text.h"

namespace tunex {

std::vector<double> bandFrequencies(double fromMHz, double toMHz, int points) {
  std::vector<double> f;
  if (points < 2) return f;
  f.reserve(static_cast<std::size_t>(points));
  const int last = points - 1;
  for (int i = 0; i < last; ++i) f.push_back(fromMHz + (toMHz - fromMHz) * i / last);
  f.push_back(toMHz);
  return f;
}

Complex reflection(Complex Z, double ref) {
  if (std::isinf(Z.real()) || std::isinf(Z.imag())) return 1;
  return (Z - ref) / (Z + ref);
}

TouchstoneResult computeTouchstone(const ResonatorParams& params, const TouchstoneRequest& request,
                                   const LossRequest& lossRequest) {
  TouchstoneResult result;
  result.params = params;
  result.ref = request.ref;
  ResolvedLosses resolved = resolveLosses(params, lossRequest);
  result.losses = resolved.losses;
  result.lineFromMicrostrip = resolved.lineFromMicrostrip;
  result.notes = std::move(resolved.notes);
  if (result.notes.refused() || result.notes.failure) return result;

  ChosenTank chosen = chooseTank(params, result.losses, request.varactor);
  result.name = chosen.name;
  result.tank = chosen.tank;
  BatchNotes& notes = result.notes;
  notes.warnings.insert(notes.warnings.end(), chosen.notes.warnings.begin(),
                        chosen.notes.warnings.end());
  notes.failure = chosen.notes.failure;
  notes.incomplete = chosen.notes.incomplete;

  std::pair<double, double> band;
  if (request.freqs) {
    band = *request.freqs;
  } else if (result.tank.f0MHz) {
    const double f0 = *result.tank.f0MHz;
    band = {f0 * (1 - kDefaultHalfBand), f0 * (1 + kDefaultHalfBand)};
  } else {
    return result;
  }
  result.fMHz = bandFrequencies(band.first, band.second, request.points);
  result.znode = nodeImpedances(params, result.losses, result.tank.cvPF, result.fMHz);
  result.s11.reserve(result.znode.size());
  for (std::size_t i = 0; i < result.znode.size(); ++i) {
    const Complex s = reflection(result.znode[i], request.ref);
    if (!std::isfinite(s.real()) || !std::isfinite(s.imag())) {
      notes.failure =
          FailureReport{"S11 at " + significantText(result.fMHz[i], kMessageDigits) + " MHz",
                        "Znode is not a number there"};
      result.fMHz.clear(), result.znode.clear(), result.s11.clear();
      break;
    }
    result.s11.push_back(s);
  }
  return result;
}

}  // namespace tunex
