#include "plot/line_plot.h"

#include <cstddef>
#include <optional>

#include "core/decimal_text.h"
#include "core/microstrip_hj_run.h"
#include "plot/chart_file.h"
#include "plot/chart_style.h"

namespace tunex {

namespace {

// Sweeps of up to this many points show each point as a dot.
constexpr std::size_t kMaxDottedPoints = 40;
// The impedance and the permittivity change by fractions of a per cent
// over most sweeps: their axes reach this fraction of the span beyond the
// data, and the losses start at zero.
constexpr double kCurveMargin = 0.05;
// The upper panel is this much taller than the losses under it.
constexpr double kLineWeight = 3, kLossWeight = 2;

constexpr double kCurveWidth = 2.5, kDashedWidth = 2.2, kDash = 10;
constexpr chart::Colour kZoCurve{0.05, 0.25, 0.65};
constexpr chart::Colour kEeffCurve{0.8, 0.35, 0.0};
constexpr chart::Colour kConductorCurve{0.1, 0.5, 0.2};
constexpr chart::Colour kDielectricCurve{0.6, 0.1, 0.5};

using Value = double (*)(const LineAt&);

chart::Series series(const LinePlot& plot, std::string legend, chart::Side axis, Value value,
                     chart::Stroke stroke) {
  chart::Series s;
  s.legend = std::move(legend);
  s.axis = axis;
  s.stroke = stroke;
  s.dots = plot.points.size() <= kMaxDottedPoints;
  for (const LineAt& p : plot.points) s.points.push_back({p.fMHz, value(p)});
  return s;
}

std::string dispersionText(Dispersion d) {
  switch (d) {
    case Dispersion::KirschningJansen:
      return "the dispersion of Kirschning-Jansen (1982) and Jansen-Kirschning (1983)";
    case Dispersion::HammerstadJensen: return "the dispersion of Hammerstad-Jensen (1980)";
    case Dispersion::None: return "no dispersion (the quasi-static line at every frequency)";
  }
  return {};
}

std::string value(double v) { return shortestText(v); }

// A loss in dB/m; a model without losses draws no loss panel.
double lossDecibels(std::optional<double> nepers) { return decibels(nepers.value_or(0)); }
std::string value(float v) { return shortestText(v, Notation::Fixed); }

}  // namespace

std::vector<std::string> lineCaption(const HjLine& line, LineModel model,
                                     const std::vector<LineAt>& points) {
  std::vector<std::string> lines;
  const HjLineOptions& o = line.options;
  if (model == LineModel::Classic) {
    lines.push_back("Substrate: Er = " + value(line.Er) + ", h = " + value(line.h) +
                    " mm;  strip: w = " + value(line.w) + " mm, t = " + value(line.t) + " \u00B5m");
    lines.emplace_back("The classic line equations: the same line at every frequency, no losses");
  } else {
    lines.push_back("Substrate: Er = " + value(line.Er) + ", h = " + value(line.h) +
                    " mm, tan \u03B4 = " + value(o.tanDelta) + ";  strip: w = " + value(line.w) +
                    " mm, t = " + value(line.t) + " \u00B5m, \u03C1 = " + value(o.rho) +
                    " \u03A9 m, roughness " + value(o.roughness) + " \u00B5m");
    lines.push_back("Hammerstad-Jensen (1980) with " + dispersionText(o.dispersion) +
                    "; the losses of the quasi-static line");
  }
  if (!points.empty()) {
    std::string range = std::to_string(points.size()) + " points from " +
                        shortestText(points.front().fMHz) + " to " +
                        shortestText(points.back().fMHz) + " MHz";
    std::size_t outside = 0;
    for (const LineAt& p : points) outside += p.valid ? 0 : 1;
    if (outside > 0)
      range += ", " + std::to_string(outside) +
               " of them outside the ranges the papers state (see the warnings)";
    lines.push_back(range);
  }
  return lines;
}

chart::Chart lineChart(const LinePlot& plot) {
  chart::Chart c;
  c.title = "Microstrip line over frequency: Zo, eeff and the losses";
  c.xTitle = "Frequency f (MHz)";
  c.caption = plot.caption;

  chart::Panel& line = c.panels.emplace_back();
  line.weight = kLineWeight;
  line.left = {"Impedance Zo (\u03A9)", kZoCurve, {false, kCurveMargin, 0}};
  line.right = chart::YAxis{"Effective permittivity eeff", kEeffCurve, {false, kCurveMargin, 0}};
  line.series.push_back(series(plot, "Zo", chart::Side::Left, [](const LineAt& p) { return p.Zo; },
                               {kZoCurve, kCurveWidth, 0}));
  line.series.push_back(series(plot, "eeff", chart::Side::Right,
                               [](const LineAt& p) { return p.eeff; },
                               {kEeffCurve, kDashedWidth, kDash}));
  line.emptyMessage = "No frequencies to plot";
  if (!microstripModel(plot.model).hasLosses()) return c;

  chart::Panel& losses = c.panels.emplace_back();
  losses.weight = kLossWeight;
  losses.left = {"Loss (dB/m)", chart::kInk, {true, 0, 0}};
  losses.series.push_back(series(plot, "conductor loss alpha_c", chart::Side::Left,
                                 [](const LineAt& p) { return lossDecibels(p.alphaC); },
                                 {kConductorCurve, kCurveWidth, 0}));
  losses.series.push_back(series(plot, "dielectric loss alpha_d", chart::Side::Left,
                                 [](const LineAt& p) { return lossDecibels(p.alphaD); },
                                 {kDielectricCurve, kCurveWidth, 0}));
  losses.series.push_back(series(plot, "alpha = alpha_c + alpha_d", chart::Side::Left,
                                 [](const LineAt& p) { return lossDecibels(p.alpha()); },
                                 {chart::kInk, kDashedWidth, kDash}));
  losses.emptyMessage = "No frequencies to plot";
  return c;
}

void writeLinePlot(const LinePlot& plot, const std::filesystem::path& file, ChartPainter paint) {
  writeChart(lineChart(plot), file, paint);
}

}  // namespace tunex
