#include "core/varactor_curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tunex {

namespace {

template <typename F>
std::vector<double> column(const VaractorTable& t, F value) {
  std::vector<double> out;
  out.reserve(t.points.size());
  for (const VaractorPoint& p : t.points) out.push_back(value(p));
  return out;
}

Pchip overVolts(const VaractorTable& t, const std::vector<double>& y) {
  return Pchip(column(t, [](const VaractorPoint& p) { return p.V; }), y);
}

// The table's own value where volts is one of its voltages, so that the
// curve is exact there rather than a rounding of exp(ln C) off it.
template <typename F>
std::optional<double> atPoint(const VaractorTable& t, double volts, F value) {
  const auto it = std::lower_bound(t.points.begin(), t.points.end(), volts,
                                   [](const VaractorPoint& p, double v) { return p.V < v; });
  if (it != t.points.end() && it->V == volts) return value(*it);
  return std::nullopt;
}

}  // namespace

VaractorCurve::VaractorCurve(const VaractorTable& table)
    : table_(table),
      logC_(overVolts(table, column(table, [](const VaractorPoint& p) { return std::log(p.C); }))) {
  if (table.hasRs)
    logRs_ =
        overVolts(table, column(table, [](const VaractorPoint& p) { return std::log(*p.Rs); }));
  if (table.hasTc)
    tc_ = overVolts(table, column(table, [](const VaractorPoint& p) { return *p.tc; }));
}

std::optional<VoltageOutsideTable> VaractorCurve::voltageProblem(double volts) const {
  if (volts >= lowestVolts() && volts <= highestVolts()) return std::nullopt;
  return VoltageOutsideTable{volts, lowestVolts(), highestVolts()};
}

double VaractorCurve::capacitance(double volts) const {
  if (const auto c = atPoint(table_, volts, [](const VaractorPoint& p) { return p.C; })) return *c;
  return std::exp(logC_(volts));
}

double VaractorCurve::slope(double volts) const {
  return capacitance(volts) * logC_.derivative(volts);
}

std::optional<double> VaractorCurve::seriesResistance(double volts) const {
  if (!logRs_) return std::nullopt;
  if (const auto r = atPoint(table_, volts, [](const VaractorPoint& p) { return *p.Rs; })) return r;
  return std::exp((*logRs_)(volts));
}

std::optional<double> VaractorCurve::temperatureCoefficient(double volts) const {
  if (!tc_) return std::nullopt;
  return (*tc_)(volts);
}

}  // namespace tunex
