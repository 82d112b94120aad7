#pragma once
// A chart as a picture file: PNG or SVG by the file's extension, kWidth x
// kHeight pixels, drawn with cairo.

#include <filesystem>
#include <optional>

#include "plot/chart.h"

namespace tunex {

enum class PlotFormat { Png, Svg };

// The format of a file name's extension (".png", ".svg", any case), or none.
std::optional<PlotFormat> plotFormatOf(const std::filesystem::path& file);

// Lays out and draws the chart into file, in the format of its extension,
// written whole or not at all. Throws std::runtime_error with a one-line
// reason, naming the file, when it cannot be written or the extension is
// neither .png nor .svg.
void writeChart(const chart::Chart& chart, const std::filesystem::path& file);

}  // namespace tunex
