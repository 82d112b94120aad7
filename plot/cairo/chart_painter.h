#pragma once
// Paints a chart's layout on any cairo surface whose user space is
// kWidth x kHeight: the same strokes make the PNG and the SVG. It decides
// no position; everything it draws is where the layout put it.

#include <cairo.h>

#include "plot/chart_layout.h"

namespace tunex::chart {

// The widths of texts as paintChart sets them on cr.
TextWidth cairoTextWidth(cairo_t* cr);

void paintChart(cairo_t* cr, const ChartLayout& layout);

}  // namespace tunex::chart
