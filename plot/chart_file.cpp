#include "plot/chart_file.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "system/file_failure.h"

namespace tunex {

std::optional<PlotFormat> plotFormatOf(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return PlotFormat::Png;
  if (extension == ".svg") return PlotFormat::Svg;
  return std::nullopt;
}

void writeChart(const chart::Chart& chart, const std::filesystem::path& file, ChartPainter paint) {
  const std::optional<PlotFormat> format = plotFormatOf(file);
  if (!format)
    throw FileFailure(FailureCode::IllegalFunctionCall, file, "a plot is a .png or .svg file");
  writePlotFile(file, [&](const PlotBytes& out) { return paint(chart, *format, out); });
}

}  // namespace tunex
