#pragma once
// The spread of the band as a chart: the histograms of its two edges over
// the samples, the nominal circuit's edges as lines, the required band
// shaded, and the tolerances and the yield in the caption. It calculates
// nothing: the bins are the tolerance run's.

#include <filesystem>
#include <string>
#include <vector>

#include "core/tolerance_spread.h"
#include "plot/chart.h"
#include "plot/chart_file.h"

namespace tunex {

// The bins the figure asks of the tolerance run (its edgeBins).
inline constexpr int kSpreadPlotBins = 40;

// The lines under the chart: the tolerances as given with the
// distribution, the samples and the seed; the nominal band; the yield
// with its interval; the samples that did not converge and the bins.
std::vector<std::string> spreadCaption(const ToleranceRequest& request,
                                       const ToleranceResult& result);

// The chart of a run whose request asked for edge bins; without them, or
// without a sample that converged, the chart says so in its middle.
chart::Chart spreadChart(const ToleranceRequest& request, const ToleranceResult& result);

// Writes spreadChart to file as writeChart does: PNG or SVG by the
// extension, through the one writer; FileFailure, one line naming the
// file, when it cannot be written.
void writeSpreadPlot(const ToleranceRequest& request, const ToleranceResult& result,
                     const std::filesystem::path& file, ChartPainter paint);

}  // namespace tunex
