#pragma once
// The tuning curve as a chart: f against Cv, or against the tuning voltage
// with Kvco on a second axis. With the tank's losses, panels stacked on the
// one Cv or voltage axis instead: the lossy resonance f0, the slope (Kvco,
// or df/dCv against Cv), the unloaded Q and, where the caller gives it, the
// oscillator's start-up margin with the margin of 1 marked. The Enter run's
// three settings marked and labelled, and the caption the caller writes. It
// calculates nothing.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/tuning_sweep.h"
#include "plot/chart.h"
#include "plot/chart_file.h"

namespace tunex {

// One of the Enter run's settings (Cv1, Cv2, Cv3) as the plot marks it.
struct PlotMarker {
  double x = 0;  // Cv in pF, or the volts at which it was measured
  float fres = 0;
  bool converged = false;
};

struct TuningPlot {
  std::vector<SweepPoint> points;
  bool byVolts = false;
  std::array<PlotMarker, 3> settings;
  std::vector<std::string> caption;  // lines under the chart
  // With the tank's losses, at each point (none where it has none): its
  // resonance f0 and its unloaded Q; both empty without losses.
  std::vector<std::optional<double>> f0, qu;
  // With the losses and the oscillator's inputs, the oscillator's start-up
  // margin at each point, the lowest panel; empty: no such panel.
  std::vector<std::optional<double>> margin;
};

// A resonance frequency as the result table shows it: "104.32 MHz".
std::string frequencyText(float fres);
// A number of sweep points: "1 point", "101 points".
std::string pointsText(std::size_t count);

// Points that did not converge are gaps in the curve, marked at the bottom
// of the area; settings outside the sweep's range are not marked.
chart::Chart tuningChart(const TuningPlot& plot);

// Writes tuningChart(plot) to file as writeChart does: PNG or SVG by the
// extension, through the one writer, so a failed write leaves no partial
// file and an earlier file as it was; FileFailure, one line naming the
// file, when it cannot be written.
void writeTuningPlot(const TuningPlot& plot, const std::filesystem::path& file, ChartPainter paint);

}  // namespace tunex
