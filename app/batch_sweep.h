#pragma once
// The tuning curve on the command line: loads the record as the report does,
// sweeps the varactor (or its tuning voltage through a junction model fitted
// to Cv1..Cv3) and writes CSV or one JSON object to out, the designer's
// summary and every message to err. Never writes the data file.

#include <ostream>

#include "app/command_line.h"

namespace tunex {

// 0 when every point converged; 1 when some did not, when a calculation
// failure stopped the sweep (the points before it are written) or when the
// plot could not be written; 2 when no junction model fits the voltages.
int runBatchSweep(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace tunex
