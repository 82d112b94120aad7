#pragma once
// The tuning curve as a picture: f against Cv, or against the tuning voltage
// with Kvco on a second axis, the Enter run's three settings marked and
// labelled, and the main circuit values in a caption. PNG or SVG by the
// file's extension, drawn with cairo. It calculates nothing.

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/resonator_params.h"
#include "core/tuning_sweep.h"

namespace tunex {

// One of the Enter run's settings (Cv1, Cv2, Cv3) as the plot marks it.
struct PlotMarker {
  double x = 0;  // Cv in pF, or the volts at which it was measured
  float fres = 0;
  bool converged = false;
};

struct TuningPlot {
  ResonatorParams params;
  std::vector<SweepPoint> points;
  bool byVolts = false;
  std::array<PlotMarker, 3> settings;
};

enum class PlotFormat { Png, Svg };

// The format of a file name's extension (".png", ".svg", any case), or none.
std::optional<PlotFormat> plotFormatOf(const std::filesystem::path& file);

// Writes the plot, 1200 x 800 pixels, in the format of file's extension,
// through a ReplacingFile: a failed write leaves no partial file and an
// earlier file as it was, and an earlier file's mode carries over. Points that did not converge
// are gaps in the curve; settings outside the sweep's range are not marked
// (the caption lists all three). Throws FileFailure, whose text is one line
// naming the file, when it cannot be written or the extension is neither
// .png nor .svg.
void writeTuningPlot(const TuningPlot& plot, const std::filesystem::path& file);

}  // namespace tunex
