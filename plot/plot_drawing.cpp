#include "plot/plot_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/decimal_text.h"
#include "plot/axis_ticks.h"
#include "plot/plot_layout.h"

namespace tunex {

using namespace plot;

namespace {

constexpr int kSettings = 3;
// Values between these magnitudes read best in fixed notation.
constexpr double kFixedFrom = 1e-3, kFixedBelow = 1e7;
// Tuning voltages are typed with a few digits; more would show the
// rounding of the sweep's steps.
constexpr int kVoltsDigits = 6;
// Decimals of a resonance frequency, as the result table shows it.
constexpr int kFresDecimals = 2;
constexpr double kRangeSlack = 1e-9;
// The baseline of a line of text lies this fraction of the font size below
// the middle of its capital letters.
constexpr double kCapitalMiddle = 0.36;
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kLeftTitleBaseline = kPageMargin + kAxisTitleDepth * kAxisTitleSize;
constexpr double kRightTitleBaseline = kWidth - kLeftTitleBaseline;

struct DataPoint {
  double x = 0, y = 0;
};
using Series = std::vector<std::optional<DataPoint>>;

// A single as the shortest text that reads back to it, in fixed notation
// where that reads best.
std::string floatText(float v) {
  const double magnitude = std::fabs(v);
  const bool fixed = v == 0 || (magnitude >= kFixedFrom && magnitude < kFixedBelow);
  return shortestText(v, fixed ? Notation::Fixed : Notation::Shorter);
}

std::string voltsText(double v) { return significantText(v, kVoltsDigits); }

std::string fresText(float f) { return tickText(f, kFresDecimals) + " MHz"; }

void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

enum class Align { Left, Centre, Right };

double textWidth(cairo_t* cr, const std::string& s, double size) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s.c_str(), &extents);
  return extents.x_advance;
}

// s with its baseline at y, turned by angle (radians, clockwise) about (x, y).
void showText(cairo_t* cr, double x, double y, const std::string& s, double size,
              Align align = Align::Left, double angle = 0, bool bold = false) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  const double width = textWidth(cr, s, size);
  const double shift = align == Align::Left ? 0 : align == Align::Centre ? width / 2 : width;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -shift, 0);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
  // Text leaves a current point, from which the next arc or line would start.
  cairo_new_path(cr);
}

void circle(cairo_t* cr, double x, double y, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
}

// Crisp one-pixel lines lie on pixel centres.
double pixelCentre(double v) { return std::floor(v) + 0.5; }

// The data range of some values, or none when there are none.
struct Range {
  double lo = 0, hi = 0;
  bool empty = true;
  void add(double v) {
    if (!std::isfinite(v)) return;
    lo = empty ? v : std::min(lo, v);
    hi = empty ? v : std::max(hi, v);
    empty = false;
  }
  // Within the range or as near its ends as the rounding of a sweep's last
  // step can leave a typed value: 0.1 + (0.7 - 0.1) is not 0.7.
  bool holds(double v) const {
    const double slack = kRangeSlack * std::max({hi - lo, std::fabs(lo), std::fabs(hi)});
    return !empty && v >= lo - slack && v <= hi + slack;
  }
};

class Axes {
 public:
  Axes(double left, double right, AxisTicks x, std::optional<AxisTicks> y,
       std::optional<AxisTicks> kvco)
      : left_(left), right_(right), x_(std::move(x)), y_(std::move(y)), kvco_(std::move(kvco)) {}

  double left() const { return left_; }
  double right() const { return right_; }
  const AxisTicks& x() const { return x_; }
  const std::optional<AxisTicks>& y() const { return y_; }
  const std::optional<AxisTicks>& kvco() const { return kvco_; }

  double px(double x) const { return left_ + (x - x_.from) / (x_.to - x_.from) * (right_ - left_); }
  static double py(double y, const AxisTicks& ticks) {
    return kAreaBottom - (y - ticks.from) / (ticks.to - ticks.from) * (kAreaBottom - kAreaTop);
  }

 private:
  double left_, right_;
  AxisTicks x_;
  std::optional<AxisTicks> y_, kvco_;
};

double xOf(const SweepPoint& p, bool byVolts) { return byVolts ? p.volts : p.Cv; }

Series frequencySeries(const TuningPlot& plot) {
  Series s;
  for (const SweepPoint& p : plot.points) {
    const double x = xOf(p, plot.byVolts), f = p.resonance.f;
    s.push_back(p.resonance.converged && std::isfinite(x) && std::isfinite(f)
                    ? std::optional<DataPoint>({x, f})
                    : std::nullopt);
  }
  return s;
}

Series kvcoSeries(const TuningPlot& plot) {
  Series s;
  if (!plot.byVolts) return s;
  for (const SweepPoint& p : plot.points)
    s.push_back(p.resonance.converged && p.slope && std::isfinite(p.volts) &&
                        std::isfinite(*p.slope)
                    ? std::optional<DataPoint>({p.volts, *p.slope})
                    : std::nullopt);
  return s;
}

Range xRange(const TuningPlot& plot) {
  Range r;
  for (const SweepPoint& p : plot.points) r.add(xOf(p, plot.byVolts));
  if (r.empty)
    for (const PlotMarker& m : plot.settings) r.add(m.x);
  return r;
}

Range valueRange(const Series& s) {
  Range r;
  for (const auto& p : s)
    if (p) r.add(p->y);
  return r;
}

// Kvco from zero, so that its fall over the sweep reads true to scale; a
// spread below what f can resolve is drawn flat.
Range kvcoAxisRange(const Series& kvco, const Range& f, const Range& x) {
  Range r = valueRange(kvco);
  if (r.empty) return r;
  r.add(0);
  const double volts = x.hi - x.lo > 0 ? x.hi - x.lo : 1;
  const double resolution = kKvcoResolution * std::max(std::fabs(f.lo), std::fabs(f.hi)) / volts;
  if (r.hi - r.lo < resolution) {
    if (r.hi > 0)
      r.hi = r.lo + resolution;
    else
      r.lo = r.hi - resolution;
  }
  return r;
}

std::string pointsText(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " point" : " points");
}

// Whether a setting lies on the plotted stretch of the curve.
bool shown(const PlotMarker& m, const Range& x) { return x.holds(m.x); }

// +1 when f rises with x, -1 when it falls.
int direction(const Series& f) {
  const auto first = std::find_if(f.begin(), f.end(), [](const auto& p) { return p.has_value(); });
  const auto last = std::find_if(f.rbegin(), f.rend(), [](const auto& p) { return p.has_value(); });
  if (first == f.end()) return -1;
  const double rise = ((*last)->y - (*first)->y) * ((*last)->x - (*first)->x);
  return rise > 0 ? 1 : -1;
}

double widestLabel(cairo_t* cr, const std::optional<AxisTicks>& ticks) {
  double widest = 0;
  if (!ticks) return widest;
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (const double v : ticks->values)
    widest = std::max(widest, textWidth(cr, tickText(v, ticks->decimals), kTickLabelSize));
  return widest;
}

void drawGridAndTicks(cairo_t* cr, const Axes& axes) {
  cairo_set_line_width(cr, kGridWidth);
  setColour(cr, kGrid);
  for (const double v : axes.x().values) {
    const double x = pixelCentre(axes.px(v));
    cairo_move_to(cr, x, kAreaTop);
    cairo_line_to(cr, x, kAreaBottom);
  }
  if (axes.y())
    for (const double v : axes.y()->values) {
      const double y = pixelCentre(Axes::py(v, *axes.y()));
      cairo_move_to(cr, axes.left(), y);
      cairo_line_to(cr, axes.right(), y);
    }
  cairo_stroke(cr);

  setColour(cr, kInk);
  cairo_set_line_width(cr, kFrameWidth);
  cairo_rectangle(cr, axes.left(), kAreaTop, axes.right() - axes.left(), kAreaBottom - kAreaTop);
  cairo_stroke(cr);

  cairo_set_line_width(cr, kGridWidth);
  for (const double v : axes.x().values) {
    const double x = pixelCentre(axes.px(v));
    cairo_move_to(cr, x, kAreaBottom);
    cairo_line_to(cr, x, kAreaBottom + kTickLength);
  }
  if (axes.y())
    for (const double v : axes.y()->values) {
      const double y = pixelCentre(Axes::py(v, *axes.y()));
      cairo_move_to(cr, axes.left() - kTickLength, y);
      cairo_line_to(cr, axes.left(), y);
    }
  cairo_stroke(cr);
  for (const double v : axes.x().values)
    showText(cr, axes.px(v), kAreaBottom + kTickLength + kXLabelGap, tickText(v, axes.x().decimals),
             kTickLabelSize, Align::Centre);
  const double labelRise = kCapitalMiddle * kTickLabelSize;
  if (axes.y())
    for (const double v : axes.y()->values)
      showText(cr, axes.left() - kTickLength - kYLabelGap, Axes::py(v, *axes.y()) + labelRise,
               tickText(v, axes.y()->decimals), kTickLabelSize, Align::Right);

  if (!axes.kvco()) return;
  setColour(cr, kKvcoCurve);
  for (const double v : axes.kvco()->values) {
    const double y = pixelCentre(Axes::py(v, *axes.kvco()));
    cairo_move_to(cr, axes.right(), y);
    cairo_line_to(cr, axes.right() + kTickLength, y);
  }
  cairo_stroke(cr);
  for (const double v : axes.kvco()->values)
    showText(cr, axes.right() + kTickLength + kYLabelGap, Axes::py(v, *axes.kvco()) + labelRise,
             tickText(v, axes.kvco()->decimals), kTickLabelSize, Align::Left);
}

void drawAxisTitles(cairo_t* cr, const Axes& axes, const TuningPlot& plot) {
  setColour(cr, kInk);
  const double middleX = (axes.left() + axes.right()) / 2;
  const double middleY = (kAreaTop + kAreaBottom) / 2;
  showText(cr, middleX, kXTitleBaseline,
           plot.byVolts ? "Tuning voltage V (V)" : "Varactor capacitance Cv (pF)", kAxisTitleSize,
           Align::Centre);
  showText(cr, kLeftTitleBaseline, middleY, "Resonance frequency f (MHz)", kAxisTitleSize,
           Align::Centre, -kQuarterTurn);
  if (plot.byVolts) {
    setColour(cr, kKvcoCurve);
    showText(cr, kRightTitleBaseline, middleY, "Kvco = df/dV (MHz/V)", kAxisTitleSize,
             Align::Centre, kQuarterTurn);
  }
}

// The series as lines between neighbouring points that both have a value;
// a point alone between gaps becomes a dot so that it is not lost.
void drawSeries(cairo_t* cr, const Axes& axes, const Series& s, const AxisTicks& ticks,
                bool dotted) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!s[i]) continue;
    const double x = axes.px(s[i]->x), y = Axes::py(s[i]->y, ticks);
    const bool joinsBefore = i > 0 && s[i - 1];
    const bool joinsAfter = i + 1 < s.size() && s[i + 1];
    if (joinsBefore)
      cairo_line_to(cr, x, y);
    else
      cairo_move_to(cr, x, y);
    if (!joinsBefore && !joinsAfter) {
      cairo_stroke(cr);
      circle(cr, x, y, kDotRadius);
      cairo_fill(cr);
    }
  }
  cairo_stroke(cr);
  if (!dotted) return;
  for (const auto& p : s)
    if (p) {
      circle(cr, axes.px(p->x), Axes::py(p->y, ticks), kDotRadius);
      cairo_fill(cr);
    }
}

void drawCurves(cairo_t* cr, const Axes& axes, const TuningPlot& plot, const Series& f,
                const Series& kvco) {
  cairo_save(cr);
  cairo_rectangle(cr, axes.left(), kAreaTop, axes.right() - axes.left(), kAreaBottom - kAreaTop);
  cairo_clip(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const bool dotted = plot.points.size() <= std::size_t(kMaxDottedPoints);
  if (axes.kvco()) {
    setColour(cr, kKvcoCurve);
    cairo_set_line_width(cr, kKvcoWidth);
    const std::array<double, 1> dash = {kKvcoDash};
    cairo_set_dash(cr, dash.data(), int(dash.size()), 0);
    drawSeries(cr, axes, kvco, *axes.kvco(), false);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  if (axes.y()) {
    setColour(cr, kFrequencyCurve);
    cairo_set_line_width(cr, kCurveWidth);
    drawSeries(cr, axes, f, *axes.y(), dotted);
  }
  setColour(cr, kNotConverged);
  cairo_set_line_width(cr, kGridWidth * 2);
  for (const SweepPoint& p : plot.points)
    if (!p.resonance.converged) {
      const double x = axes.px(xOf(p, plot.byVolts));
      cairo_move_to(cr, x, kAreaBottom);
      cairo_line_to(cr, x, kAreaBottom - kGapMarkHeight);
    }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Text on a pale box, so that it stays readable over grid and curves.
void showLabel(cairo_t* cr, double x, double y, const std::string& s, Align align,
               const Colour& colour) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  const double width = textWidth(cr, s, kMarkerLabelSize);
  const double left = align == Align::Left ? x : align == Align::Right ? x - width : x - width / 2;
  cairo_set_source_rgba(cr, kLabelBox.r, kLabelBox.g, kLabelBox.b, kLabelBoxAlpha);
  cairo_rectangle(cr, left - kLabelPadding,
                  y - kMarkerLabelSize * (1 - kCapitalMiddle / 2) - kLabelPadding,
                  width + 2 * kLabelPadding, kMarkerLabelSize + 2 * kLabelPadding);
  cairo_fill(cr);
  setColour(cr, colour);
  showText(cr, x, y, s, kMarkerLabelSize, align, 0, true);
}

struct LabelPlace {
  bool toRight = true;
  double baseline = 0;
};

// Beside a marker where the curve is not: above it on the side where the
// curve runs lower, else below it on the other side; where neither fits in
// the area, the first of the other two corners that does.
LabelPlace labelPlace(cairo_t* cr, const Axes& axes, double mx, double my, const std::string& label,
                      int rising) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  const double width = textWidth(cr, label, kMarkerLabelSize) + kMarkerLabelOffset + kLabelPadding;
  const double aboveBaseline = my - kMarkerLabelOffset;
  const double belowBaseline = my + kMarkerLabelOffset + kMarkerLabelSize;
  const auto fits = [&](bool toRight, bool above) {
    const bool fitsAcross = toRight ? mx + width <= axes.right() : mx - width >= axes.left();
    const bool fitsUpDown = above ? aboveBaseline - kMarkerLabelSize - kLabelPadding >= kAreaTop
                                  : belowBaseline + kLabelPadding <= kAreaBottom;
    return fitsAcross && fitsUpDown;
  };
  const bool preferRight = rising < 0;
  const std::array<std::pair<bool, bool>, 4> corners = {
      {{preferRight, true}, {!preferRight, false}, {!preferRight, true}, {preferRight, false}}};
  for (const auto& [toRight, above] : corners)
    if (fits(toRight, above)) return {toRight, above ? aboveBaseline : belowBaseline};
  return {preferRight, aboveBaseline};
}

void drawSettings(cairo_t* cr, const Axes& axes, const TuningPlot& plot, const Range& x,
                  int rising) {
  for (int i = 0; i < kSettings; ++i) {
    const PlotMarker& m = plot.settings[std::size_t(i)];
    if (!shown(m, x)) continue;
    const std::string name = "Cv" + std::to_string(i + 1);
    const double mx = axes.px(m.x);
    if (!m.converged || !axes.y()) {
      // On the x axis, where the curve has its gap.
      const double my = kAreaBottom - kGapMarkHeight - kMarkerRadius;
      setColour(cr, kNotConverged);
      cairo_set_line_width(cr, kMarkerWidth);
      cairo_move_to(cr, mx - kMarkerRadius, my - kMarkerRadius);
      cairo_line_to(cr, mx + kMarkerRadius, my + kMarkerRadius);
      cairo_move_to(cr, mx - kMarkerRadius, my + kMarkerRadius);
      cairo_line_to(cr, mx + kMarkerRadius, my - kMarkerRadius);
      cairo_stroke(cr);
      const bool right = mx < (axes.left() + axes.right()) / 2;
      showLabel(cr, mx + (right ? 1 : -1) * kMarkerLabelOffset, my - kMarkerLabelOffset,
                name + ": no conv.", right ? Align::Left : Align::Right, kNotConverged);
      continue;
    }
    const double my = Axes::py(m.fres, *axes.y());
    circle(cr, mx, my, kMarkerRadius);
    setColour(cr, kBackground);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, kMarkerWidth);
    cairo_stroke(cr);

    const std::string label = name + ": " + fresText(m.fres);
    const LabelPlace place = labelPlace(cr, axes, mx, my, label, rising);
    showLabel(cr, mx + (place.toRight ? 1 : -1) * kMarkerLabelOffset, place.baseline, label,
              place.toRight ? Align::Left : Align::Right, kInk);
  }
}

void drawLegend(cairo_t* cr, const Axes& axes, const TuningPlot& plot) {
  double x = axes.left();
  const double y = kLegendBaseline;
  const double lineY = y - kCapitalMiddle * kLegendSize;
  const auto item = [&](const std::string& text) {
    x += kLegendSampleLength + kMarkerLabelOffset;
    setColour(cr, kInk);
    showText(cr, x, y, text, kLegendSize);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    x += textWidth(cr, text, kLegendSize) + kLegendItemGap;
  };

  setColour(cr, kFrequencyCurve);
  cairo_set_line_width(cr, kCurveWidth);
  cairo_move_to(cr, x, lineY);
  cairo_line_to(cr, x + kLegendSampleLength, lineY);
  cairo_stroke(cr);
  item("resonance frequency f");

  if (plot.byVolts) {
    setColour(cr, kKvcoCurve);
    cairo_set_line_width(cr, kKvcoWidth);
    const std::array<double, 1> dash = {kKvcoDash};
    cairo_set_dash(cr, dash.data(), int(dash.size()), 0);
    cairo_move_to(cr, x, lineY);
    cairo_line_to(cr, x + kLegendSampleLength, lineY);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    item("Kvco");
  }

  circle(cr, x + kLegendSampleLength / 2, lineY, kMarkerRadius);
  setColour(cr, kBackground);
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, kMarkerWidth);
  cairo_stroke(cr);
  item("Enter settings Cv1, Cv2, Cv3");

  const auto notConverged =
      std::count_if(plot.points.begin(), plot.points.end(),
                    [](const SweepPoint& p) { return !p.resonance.converged; });
  if (notConverged > 0) {
    setColour(cr, kNotConverged);
    cairo_set_line_width(cr, kGridWidth * 2);
    cairo_move_to(cr, x + kLegendSampleLength / 2, lineY + kGapMarkHeight / 2);
    cairo_line_to(cr, x + kLegendSampleLength / 2, lineY - kGapMarkHeight / 2);
    cairo_stroke(cr);
    item("not converged: " + std::to_string(notConverged) + " of " +
         pointsText(plot.points.size()));
  }
}

std::vector<std::string> captionLines(const TuningPlot& plot) {
  const ResonatorParams& p = plot.params;
  const auto pF = [](float v) { return floatText(v) + " pF"; };
  const auto nH = [](float v) { return floatText(v) + " nH"; };
  std::vector<std::string> lines;
  lines.push_back("Line: Zo = " + floatText(p.Zo) + " \u03A9, sLambda = " + floatText(p.sLambda) +
                  " at fo = " + floatText(p.fo) + " MHz, closed by Ct = " + pF(p.Ct) +
                  ", Lt = " + nH(p.Lt));
  lines.push_back("Branches: C1 = " + pF(p.C1) + ", L1 = " + nH(p.L1) + ";  C2 = " + pF(p.C2) +
                  ", L2 = " + nH(p.L2) + ";  C3 = " + pF(p.C3) + ", L3 = " + nH(p.L3) +
                  ";  Cs = " + pF(p.Cs) + ", Ls = " + nH(p.Ls) + ";  Lv = " + nH(p.Lv));

  const std::array<float, kSettings> cv = {p.Cv1, p.Cv2, p.Cv3};
  std::string settings = "Enter settings:";
  for (int i = 0; i < kSettings; ++i) {
    const PlotMarker& m = plot.settings[std::size_t(i)];
    settings += std::string(i == 0 ? " " : ";  ") + "Cv" + std::to_string(i + 1) + " = " +
                pF(cv[std::size_t(i)]);
    if (plot.byVolts) settings += " at " + voltsText(m.x) + " V";
    settings += m.converged ? ": fres " + fresText(m.fres) : ": no conv.";
  }
  lines.push_back(settings);

  if (!plot.points.empty()) {
    const SweepPoint& first = plot.points.front();
    const SweepPoint& last = plot.points.back();
    std::string sweep = "Sweep: " + pointsText(plot.points.size()) + ", ";
    sweep += plot.byVolts
                 ? "V from " + voltsText(first.volts) + " to " + voltsText(last.volts) + " V"
                 : "Cv from " + floatText(first.Cv) + " to " + pF(last.Cv);
    lines.push_back(sweep);
  }
  return lines;
}

}  // namespace

void drawTuningPlot(cairo_t* cr, const TuningPlot& plot) {
  setColour(cr, kBackground);
  cairo_paint(cr);

  const Series f = frequencySeries(plot);
  const Series kvco = kvcoSeries(plot);
  const Range x = xRange(plot);
  Range fRange = valueRange(f);
  for (const PlotMarker& m : plot.settings)
    if (m.converged && shown(m, x)) fRange.add(m.fres);
  // Room above and below the curve for the labels of the settings at its ends.
  if (!fRange.empty) {
    const double margin = kFrequencyMargin * (fRange.hi - fRange.lo);
    fRange.lo -= margin;
    fRange.hi += margin;
  }
  const Range kvcoRange = kvcoAxisRange(kvco, fRange, x);

  const AxisTicks xTicks =
      x.empty ? chooseTicks(0, 1, kMaxXIntervals) : chooseTicks(x.lo, x.hi, kMaxXIntervals);
  std::optional<AxisTicks> fTicks, kvcoTicks;
  if (!fRange.empty) fTicks = chooseTicks(fRange.lo, fRange.hi, kMaxYIntervals);
  if (!kvcoRange.empty) kvcoTicks = chooseTicks(kvcoRange.lo, kvcoRange.hi, kMaxYIntervals);
  // The tick labels of the vertical axes between the area and the axis titles.
  const double labelsFrom = kLeftTitleBaseline + kAxisTitleGap + kYLabelGap + kTickLength;
  const double left = std::max(kAreaLeft, labelsFrom + widestLabel(cr, fTicks));
  const double right =
      plot.byVolts ? std::min(kAreaRightWithKvco, kWidth - labelsFrom - widestLabel(cr, kvcoTicks))
                   : kAreaRight;
  const Axes axes(left, right, xTicks, fTicks, kvcoTicks);

  setColour(cr, kInk);
  showText(cr, kWidth / 2.0, kTitleBaseline,
           plot.byVolts ? "Tuning curve: resonance frequency and Kvco against tuning voltage"
                        : "Tuning curve: resonance frequency against varactor capacitance",
           kTitleSize, Align::Centre, 0, true);
  drawLegend(cr, axes, plot);
  drawGridAndTicks(cr, axes);
  drawAxisTitles(cr, axes, plot);
  drawCurves(cr, axes, plot, f, kvco);
  drawSettings(cr, axes, plot, x, direction(f));

  if (!fTicks) {
    setColour(cr, kNotConverged);
    showText(cr, (axes.left() + axes.right()) / 2, (kAreaTop + kAreaBottom) / 2,
             plot.points.empty() ? "No points to plot" : "No point of the sweep converged",
             kMessageSize, Align::Centre, 0, true);
  }

  setColour(cr, kInk);
  double y = kCaptionBaseline;
  for (const std::string& line : captionLines(plot)) {
    showText(cr, kCaptionLeft, y, line, kCaptionSize);
    y += kCaptionLineSpacing;
  }
}

}  // namespace tunex
