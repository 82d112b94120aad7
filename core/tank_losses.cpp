#include "core/tank_losses.h"

#include <cmath>

namespace tunex {
namespace {

bool finiteAbove0(const std::optional<double>& q) { return !q || (std::isfinite(*q) && *q > 0); }
bool finiteNotNegative(const std::optional<double>& x) {
  return !x || (std::isfinite(*x) && *x >= 0);
}

}  // namespace

std::optional<InputProblem> lossesProblem(const TankLosses& losses) {
  if (!finiteAbove0(losses.QL))
    return problemOf(RequestInput::QL, InputRule::NotPositive, *losses.QL);
  if (!finiteAbove0(losses.QC))
    return problemOf(RequestInput::QC, InputRule::NotPositive, *losses.QC);
  if (!finiteNotNegative(losses.Rs))
    return problemOf(RequestInput::Rs, InputRule::Negative, *losses.Rs);
  if (!finiteNotNegative(losses.Lc))
    return problemOf(RequestInput::Lc, InputRule::Negative, *losses.Lc);
  if (!finiteNotNegative(losses.Ld))
    return problemOf(RequestInput::Ld, InputRule::Negative, *losses.Ld);
  return std::nullopt;
}

}  // namespace tunex
