#pragma once
// A chart painted with cairo as the bytes of a PNG or SVG file, kWidth x
// kHeight pixels, laid out with the fonts cairo paints with: the program's
// ChartPainter.

#include <string>

#include "plot/chart.h"
#include "plot/chart_file.h"
#include "plot/plot_file.h"

namespace tunex {

std::string paintChartPicture(const chart::Chart& chart, PlotFormat format, const PlotBytes& out);

}  // namespace tunex
