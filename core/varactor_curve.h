#pragma once
// The varactor's curve from its table, in double precision: C(V) by the
// monotone cubic (core/pchip.h) through the points in ln C, so that it is
// exact at every point, falls between them as they fall and stays positive;
// Rs(V) likewise in ln Rs; tc(V) in tc itself, since a coefficient may
// change sign. The curve does not extrapolate: a voltage outside the table
// is a problem as data, which the request's check reports before the curve
// is evaluated. Evaluated outside anyway, the curve holds its end values (as
// a circuit simulator's transient may carry the bias past them).

#include <optional>

#include "core/pchip.h"
#include "core/varactor_table.h"

namespace tunex {

struct VoltageOutsideTable {
  double volts = 0;
  double lowest = 0, highest = 0;  // the table's range, V

  friend bool operator==(const VoltageOutsideTable&, const VoltageOutsideTable&) = default;
};

class VaractorCurve {
 public:
  explicit VaractorCurve(const VaractorTable& table);

  const VaractorTable& table() const { return table_; }
  double lowestVolts() const { return table_.points.front().V; }
  double highestVolts() const { return table_.points.back().V; }

  std::optional<VoltageOutsideTable> voltageProblem(double volts) const;

  // pF; the table's own value at each of its voltages.
  double capacitance(double volts) const;
  // dC/dV in pF/V.
  double slope(double volts) const;
  // ohm; none without Q or Rs in the table.
  std::optional<double> seriesResistance(double volts) const;
  // ppm/degC; none without the table's column.
  std::optional<double> temperatureCoefficient(double volts) const;

  // The cubic through ln C (pF) over V, for a writer that restates it.
  const Pchip& logCapacitance() const { return logC_; }

 private:
  VaractorTable table_;
  Pchip logC_;
  std::optional<Pchip> logRs_, tc_;
};

}  // namespace tunex
