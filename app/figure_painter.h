#pragma once
// The painter of the batch commands' figures: cairo's, in the program's plot
// module, loaded by the first figure a run draws.

#include "platform/desktop/program_modules.h"
#include "plot/chart_file.h"

namespace tunex {

// Throws std::runtime_error with a one-line reason when the module cannot
// be loaded; the figure is then not written, as with any other failure.
inline ChartPainter figurePainter() {
  return programModule<PlotModule>(kPlotModuleName, kPlotModuleEntry).paint;
}

}  // namespace tunex
