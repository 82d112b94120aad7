#include "plot/tuning_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "core/decimal_text.h"
#include "core/oscillator_constants.h"
#include "plot/chart_style.h"

namespace tunex {

namespace {

constexpr std::size_t kSettings = 3;
// Decimals of a resonance frequency, as the result table shows it.
constexpr int kFresDecimals = 2;
// Sweeps of up to this many points show each point as a dot.
constexpr std::size_t kMaxDottedPoints = 40;
// The frequency axis reaches this fraction of the curve's span beyond it,
// room for the labels of the settings at its ends.
constexpr double kFrequencyMargin = 0.1;
// Kvco is drawn from zero. A spread of Kvco that moves f over the whole
// sweep by less than this fraction of f (the resolution of a single) is
// rounding and is drawn as flat.
constexpr double kKvcoResolution = 1e-6;

// The unloaded Q's axis reaches this fraction of its span beyond it, and
// so does the margin's.
constexpr double kQuMargin = 0.1;
// With the losses the frequency's panel is this much taller than each of
// the panels under it.
constexpr double kFrequencyWeight = 2, kBelowWeight = 1.2;

constexpr double kCurveWidth = 2.5, kKvcoWidth = 2.2, kKvcoDash = 10, kGapWidth = 2;
constexpr chart::Colour kFrequencyCurve{0.05, 0.25, 0.65};
constexpr chart::Colour kKvcoCurve{0.8, 0.35, 0.0};
constexpr chart::Colour kQuCurve{0.1, 0.5, 0.2};
constexpr chart::Colour kNotConverged{0.8, 0.0, 0.0};
constexpr chart::Colour kMarginCurve{0.6, 0.1, 0.5};

double xOf(const SweepPoint& p, bool byVolts) { return byVolts ? p.volts : p.Cv; }

chart::Series frequencySeries(const TuningPlot& plot) {
  chart::Series s;
  s.legend = "resonance frequency f";
  s.stroke = {kFrequencyCurve, kCurveWidth, 0};
  s.dots = plot.points.size() <= kMaxDottedPoints;
  for (const SweepPoint& p : plot.points)
    s.points.push_back({xOf(p, plot.byVolts), p.resonance.converged
                                                  ? std::optional<double>(p.resonance.f)
                                                  : std::nullopt});
  return s;
}

chart::Series kvcoSeries(const TuningPlot& plot) {
  chart::Series s;
  s.legend = "Kvco";
  s.axis = chart::Side::Right;
  s.stroke = {kKvcoCurve, kKvcoWidth, kKvcoDash};
  for (const SweepPoint& p : plot.points)
    s.points.push_back({p.volts, p.resonance.converged ? p.slope : std::nullopt});
  return s;
}

// A value given beside the points, at each point's x.
chart::Series besideSeries(const TuningPlot& plot, const std::vector<std::optional<double>>& values,
                           std::string legend, chart::Stroke stroke) {
  chart::Series s;
  s.legend = std::move(legend);
  s.stroke = stroke;
  s.dots = plot.points.size() <= kMaxDottedPoints;
  for (std::size_t i = 0; i < plot.points.size(); ++i)
    s.points.push_back(
        {xOf(plot.points[i], plot.byVolts), i < values.size() ? values[i] : std::nullopt});
  return s;
}

chart::MarkerSet settingMarkers(const TuningPlot& plot) {
  chart::MarkerSet set;
  set.legend = "Enter settings Cv1, Cv2, Cv3";
  set.along = 0;
  set.ink = chart::kInk;
  set.missingInk = kNotConverged;
  for (std::size_t i = 0; i < kSettings; ++i) {
    const PlotMarker& m = plot.settings[i];
    const std::string name = "Cv" + std::to_string(i + 1) + ": ";
    set.markers.push_back(m.converged ? chart::Marker{m.x, m.fres, name + frequencyText(m.fres)}
                                      : chart::Marker{m.x, std::nullopt, name + "no conv."});
  }
  return set;
}

// The points that did not converge, marked at the bottom of the panel.
void markGaps(const TuningPlot& plot, chart::Panel& panel) {
  chart::GapMarks gaps;
  for (const SweepPoint& p : plot.points)
    if (!p.resonance.converged) gaps.x.push_back(xOf(p, plot.byVolts));
  if (!gaps.x.empty()) {
    gaps.legend =
        "not converged: " + std::to_string(gaps.x.size()) + " of " + pointsText(plot.points.size());
    gaps.stroke = {kNotConverged, kGapWidth, 0};
    panel.gaps.push_back(gaps);
  }
  panel.emptyMessage =
      plot.points.empty() ? "No points to plot" : "No point of the sweep converged";
}

// The tank with its losses: f0 above, the slope, Qu and the margin under
// it, each in a panel of its own on the one x axis.
void addLossyPanels(const TuningPlot& plot, chart::Chart& c) {
  chart::Panel& frequency = c.panels.emplace_back();
  frequency.weight = kFrequencyWeight;
  frequency.left = {"Resonance f0 (MHz)", chart::kInk, {false, kFrequencyMargin, 0}};
  frequency.series.push_back(besideSeries(plot, plot.f0, "resonance f0 with the losses",
                                          {kFrequencyCurve, kCurveWidth, 0}));
  frequency.markers.push_back(settingMarkers(plot));
  markGaps(plot, frequency);

  chart::Panel& slope = c.panels.emplace_back();
  slope.weight = kBelowWeight;
  std::vector<std::optional<double>> slopes;
  for (const SweepPoint& p : plot.points)
    slopes.push_back(p.resonance.converged ? p.slope : std::nullopt);
  slope.left = {plot.byVolts ? "Kvco (MHz/V)" : "df/dCv (MHz/pF)", kKvcoCurve, {true, 0, 0}};
  slope.series.push_back(besideSeries(plot, slopes, plot.byVolts ? "Kvco = df/dV" : "df/dCv",
                                      {kKvcoCurve, kKvcoWidth, 0}));
  slope.emptyMessage = "No slope to plot";

  chart::Panel& qu = c.panels.emplace_back();
  qu.weight = kBelowWeight;
  qu.left = {"Unloaded Q", kQuCurve, {false, kQuMargin, 0}};
  qu.series.push_back(besideSeries(plot, plot.qu, "unloaded Q", {kQuCurve, kKvcoWidth, 0}));
  qu.emptyMessage = "No point has a Qu";

  if (plot.margin.empty()) return;
  chart::Panel& margin = c.panels.emplace_back();
  margin.weight = kBelowWeight;
  margin.left = {"Start-up margin", kMarginCurve, {false, kQuMargin, 0}};
  margin.series.push_back(
      besideSeries(plot, plot.margin, "start-up margin", {kMarginCurve, kKvcoWidth, 0}));
  // The margin of 1 across the sweep: above it the oscillator starts.
  chart::Series starts;
  starts.legend = "margin 1: starts above";
  starts.stroke = {chart::kInk, kGapWidth, kKvcoDash};
  if (!plot.points.empty())
    for (const SweepPoint* p : {&plot.points.front(), &plot.points.back()})
      starts.points.push_back({xOf(*p, plot.byVolts), oscillator::kStartMargin});
  margin.series.push_back(starts);
  margin.emptyMessage = "No point has a margin";
}

}  // namespace

std::string frequencyText(float fres) { return tickText(fres, kFresDecimals) + " MHz"; }

std::string pointsText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " point" : " points");
}

chart::Chart tuningChart(const TuningPlot& plot) {
  chart::Chart c;
  const bool withLosses = !plot.qu.empty();
  const std::string against = plot.byVolts ? "tuning voltage" : "varactor capacitance";
  c.xTitle = plot.byVolts ? "Tuning voltage V (V)" : "Varactor capacitance Cv (pF)";
  c.caption = plot.caption;
  if (withLosses) {
    c.title = std::string("Tuning curve with losses: f0, ") + (plot.byVolts ? "Kvco" : "df/dCv") +
              (plot.margin.empty() ? " and Qu" : ", Qu and the start-up margin") + " against " +
              against;
    addLossyPanels(plot, c);
    return c;
  }
  c.title = plot.byVolts ? "Tuning curve: resonance frequency and Kvco against " + against
                         : "Tuning curve: resonance frequency against " + against;

  chart::Panel& panel = c.panels.emplace_back();
  panel.left = {"Resonance frequency f (MHz)", chart::kInk, {false, kFrequencyMargin, 0}};
  panel.series.push_back(frequencySeries(plot));
  if (plot.byVolts) {
    panel.right = chart::YAxis{"Kvco = df/dV (MHz/V)", kKvcoCurve, {true, 0, kKvcoResolution}};
    panel.series.push_back(kvcoSeries(plot));
  }
  panel.markers.push_back(settingMarkers(plot));
  markGaps(plot, panel);
  return c;
}

void writeTuningPlot(const TuningPlot& plot, const std::filesystem::path& file,
                     ChartPainter paint) {
  writeChart(tuningChart(plot), file, paint);
}

}  // namespace tunex
