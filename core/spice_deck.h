#pragma once
// The tank as an ngspice netlist: the subcircuit TUNEX_TANK with every part
// at f0, wired as resonator_topology.h wires the resonator, and a test bench
// that prints f0 and Qu. The record's values are written as typed (their
// shortest text, in the netlist's units), the calculated ones in the digits
// that read back to them. Text only: the caller puts it where it belongs.

#include <string>

#include "core/spice_run.h"
#include "core/tuning_sweep.h"

namespace tunex {

// The whole deck of a result that has points.
std::string spiceDeck(const SpiceResult& result);

// The fitted junction as ngspice's diode model, the one line both the deck
// and the tuning sweep print: ".model VARACTOR D(CJO=24.4841p VJ=3.98988
// M=1.20591 FC=0.5)". Beyond ngspiceDiodeLimits ngspice clamps it.
std::string varactorModelLine(const JunctionModel& model);

}  // namespace tunex
