#pragma once
// A chart as a picture file: PNG or SVG by the file's extension, kWidth x
// kHeight pixels, painted by a ChartPainter and written whole or not at all.

#include <filesystem>
#include <optional>
#include <string>

#include "plot/chart.h"
#include "plot/plot_file.h"

namespace tunex {

enum class PlotFormat { Png, Svg };

// The format of a file name's extension (".png", ".svg", any case), or none.
std::optional<PlotFormat> plotFormatOf(const std::filesystem::path& file);

// Lays out and paints the chart as the bytes of a whole picture file of the
// format, handing them to out; the reason it could not, or an empty string.
// The program's painter is cairo's (plot/cairo/chart_picture.h), in its plot
// module, loaded only where a figure is asked for.
using ChartPainter = std::string (*)(const chart::Chart& chart, PlotFormat format,
                                     const PlotBytes& out);

// What the program's plot module gives: its exported kPlotModuleEntry.
struct PlotModule {
  ChartPainter paint = nullptr;
};
inline constexpr const char* kPlotModuleName = "plot";
inline constexpr const char* kPlotModuleEntry = "tunexPlotModule";

// Lays out and draws the chart into file, in the format of its extension,
// written whole or not at all. Throws std::runtime_error with a one-line
// reason, naming the file, when it cannot be written or the extension is
// neither .png nor .svg.
void writeChart(const chart::Chart& chart, const std::filesystem::path& file, ChartPainter paint);

}  // namespace tunex
