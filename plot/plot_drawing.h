#pragma once
// The drawing of the tuning plot on any cairo surface whose user space is
// plot::kWidth x plot::kHeight: the same strokes make the PNG and the SVG.
// It writes no file and calculates nothing but positions.

#include <cairo.h>

#include "plot/tuning_plot.h"

namespace tunex {

void drawTuningPlot(cairo_t* cr, const TuningPlot& plot);

}  // namespace tunex
