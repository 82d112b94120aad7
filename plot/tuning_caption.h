#pragma once
// The lines under the tuning plot that say what was swept: the line and its
// closing, the branches, the Enter settings with their frequencies, and the
// sweep's points and range, in the units of the main screen.

#include <string>
#include <vector>

#include "core/resonator_params.h"
#include "plot/tuning_plot.h"

namespace tunex {

// From the record the sweep ran on and the plot's points and settings.
std::vector<std::string> tuningCaption(const ResonatorParams& params, const TuningPlot& plot);

}  // namespace tunex
