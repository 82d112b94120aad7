#pragma once
// The microstrip line over frequency, by either model, as a chart: Zo on the
// left and eeff on the right above, the conductor, dielectric and total
// losses below on the same frequency axis where the model has them, and
// lines under it that say which line and model they are. It calculates
// nothing.

#include <filesystem>
#include <string>
#include <vector>

#include "core/line_model.h"
#include "core/microstrip_hj.h"
#include "plot/chart.h"
#include "plot/chart_file.h"

namespace tunex {

struct LinePlot {
  HjLine line;  // the substrate, the strip and the built line's options
  LineModel model = LineModel::HammerstadJensen;
  std::vector<LineAt> points;  // in the order of their frequencies
  std::vector<std::string> caption;
};

// The line's data and the model as lines under the chart.
std::vector<std::string> lineCaption(const HjLine& line, LineModel model,
                                     const std::vector<LineAt>& points);

chart::Chart lineChart(const LinePlot& plot);

// Writes lineChart(plot) as writeChart does: PNG or SVG by the extension,
// written whole or not at all; a std::runtime_error with one line naming
// the file when it cannot be written.
void writeLinePlot(const LinePlot& plot, const std::filesystem::path& file, ChartPainter paint);

}  // namespace tunex
