#pragma once
// The junction model fitted to a varactor's table, for the reader and for a
// circuit simulator's diode: C(V) = CJ0 / (1 + V/VJ)^M + CP, CP the case's
// fixed capacitance beside the junction. From four rows on, the least
// squares in ln C over the table (each point's relative error weighs alike)
// with CJ0, VJ, M above 0 and CP >= 0; a table of three rows has exactly the
// model through its points that the sweep fits to three voltages, with
// CP = 0. The curve the calculation uses is the table's own
// (core/varactor_curve.h); the fit only describes it.

#include <optional>

#include "core/tuning_sweep.h"
#include "core/varactor_table.h"

namespace tunex {

struct FittedJunction {
  JunctionModel junction;  // CJ0 in pF, VJ in V, M
  double cp = 0;           // pF
  // The largest |C_fit / C - 1| over the table's points.
  double worstError = 0;

  double capacitance(double volts) const { return junction.capacitance(volts) + cp; }
};

// None when no model with CJ0, VJ, M above 0 describes the table (three
// points that no junction passes through; a fit that does not settle).
std::optional<FittedJunction> fitJunction(const VaractorTable& table);

}  // namespace tunex
