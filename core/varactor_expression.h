#pragma once
// The varactor's curve as a circuit simulator's capacitance: an expression
// of the varactor's own voltage, in farad, that takes the curve's cubic in
// ln C on each interval of the table as a nested conditional and holds the
// end values outside the table (where a transient may carry the bias). In
// the form Debian's ngspice runs in AC and in transient as a capacitor's
// C='...', so that the netlist's C(V) is the calculation's to a few units of
// double rounding.

#include <string>
#include <string_view>

#include "core/varactor_curve.h"

namespace tunex {

// `volts` is the simulator's text for the voltage across the varactor, such
// as "v(n,s)".
std::string capacitanceExpression(const VaractorCurve& curve, std::string_view volts);

}  // namespace tunex
