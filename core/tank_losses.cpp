#include "core/tank_losses.h"

#include <cmath>

namespace tunex {
namespace {

bool finiteAbove0(const std::optional<double>& q) { return !q || (std::isfinite(*q) && *q > 0); }
bool finiteNotNegative(const std::optional<double>& x) {
  return !x || (std::isfinite(*x) && *x >= 0);
}

}  // namespace

const char* lossesProblem(const TankLosses& losses) {
  if (!finiteAbove0(losses.QL)) return "the inductors' QL must be a number above 0";
  if (!finiteAbove0(losses.QC)) return "the capacitors' QC must be a number above 0";
  if (!finiteNotNegative(losses.Rs))
    return "the varactor's series resistance Rs must be a number of 0 ohm or more";
  if (!finiteNotNegative(losses.Lc))
    return "the line's conductor loss must be a number of 0 dB or more";
  if (!finiteNotNegative(losses.Ld))
    return "the line's dielectric loss must be a number of 0 dB or more";
  return nullptr;
}

}  // namespace tunex
