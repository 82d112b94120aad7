#include "plot/chart_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "plot/chart_legend.h"
#include "plot/chart_style.h"

namespace tunex::chart {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kLeftTitleBaseline = kPageMargin + kAxisTitleDepth * kAxisTitleSize;
constexpr double kRightTitleBaseline = kWidth - kLeftTitleBaseline;
// The tick labels of the vertical axes lie between the area and the axis titles.
constexpr double kLabelsFrom = kLeftTitleBaseline + kAxisTitleGap + kYLabelGap + kTickLength;
constexpr double kFullAreaHeight = kAreaBottom - kAreaTop;
// Lines of legend and caption beyond those the page has room for take room
// from the area, up to these many; any more run off the page.
constexpr int kMostExtraLegendLines = 3, kMostExtraCaptionLines = 6;
// The weights of panels are held to this range, so that no panel is too
// low to show its axis.
constexpr double kLightestPanel = 0.1, kHeaviestPanel = 10;

bool drawable(double v) { return std::isfinite(v) && std::fabs(v) <= kLargestValue; }

std::optional<double> valueOf(const SeriesPoint& p) {
  if (!drawable(p.x) || !p.y || !drawable(*p.y)) return std::nullopt;
  return p.y;
}

// The range of some values, or none when there are none.
struct Range {
  double lo = 0, hi = 0;
  bool empty = true;
  void add(double v) {
    if (!drawable(v)) return;
    lo = empty ? v : std::min(lo, v);
    hi = empty ? v : std::max(hi, v);
    empty = false;
  }
  double span() const { return hi - lo; }
  bool holds(double v) const {
    const double slack = kRangeSlack * std::max({hi - lo, std::fabs(lo), std::fabs(hi)});
    return !empty && v >= lo - slack && v <= hi + slack;
  }
};

// The x of everything drawn at its x; markers only count when nothing else
// does, and are otherwise drawn only within this range.
Range dataXRange(const Chart& chart) {
  Range r;
  for (const Panel& panel : chart.panels) {
    for (const Series& s : panel.series)
      for (const SeriesPoint& p : s.points) r.add(p.x);
    for (const Histogram& h : panel.histograms)
      for (std::size_t i = 0; i < h.counts.size(); ++i) {
        r.add(h.from + static_cast<double>(i) * h.binWidth);
        r.add(h.from + static_cast<double>(i + 1) * h.binWidth);
      }
    for (const VerticalLines& lines : panel.lines)
      for (const VerticalLine& line : lines.lines) r.add(line.x);
    for (const Shade& shade : panel.shades) {
      r.add(shade.from);
      r.add(shade.to);
    }
    for (const GapMarks& gaps : panel.gaps)
      for (const double x : gaps.x) r.add(x);
  }
  if (r.empty)
    for (const Panel& panel : chart.panels)
      for (const MarkerSet& set : panel.markers)
        for (const Marker& m : set.markers) r.add(m.x);
  return r;
}

bool hasBars(const Panel& panel) {
  return std::any_of(panel.histograms.begin(), panel.histograms.end(),
                     [](const Histogram& h) { return !h.counts.empty(); });
}

Range sideData(const Panel& panel, Side side, const Range& x) {
  Range r;
  for (const Series& s : panel.series)
    if (s.axis == side)
      for (const SeriesPoint& p : s.points)
        if (const auto y = valueOf(p)) r.add(*y);
  if (side == Side::Left && hasBars(panel)) {
    r.add(0);
    for (const Histogram& h : panel.histograms)
      for (const double count : h.counts) r.add(count);
  }
  for (const MarkerSet& set : panel.markers)
    if (set.axis == side)
      for (const Marker& m : set.markers)
        if (m.y && x.holds(m.x)) r.add(*m.y);
  return r;
}

Range scaled(Range r, const AxisScale& scale, const Range& left, const Range& x) {
  if (r.empty) return r;
  if (scale.fromZero) r.add(0);
  if (scale.slopeResolution > 0) {
    const double run = x.span() > 0 ? x.span() : 1;
    const double resolution =
        scale.slopeResolution * std::max(std::fabs(left.lo), std::fabs(left.hi)) / run;
    if (drawable(resolution) && r.span() < resolution) {
      if (r.hi > 0)
        r.hi = r.lo + resolution;
      else
        r.lo = r.hi - resolution;
    }
  }
  const double margin = scale.margin * r.span();
  if (scale.margin > 0 && drawable(r.lo - margin) && drawable(r.hi + margin)) {
    r.lo -= margin;
    r.hi += margin;
  }
  return r;
}

std::optional<AxisTicks> ticksOf(Range r, int maxIntervals) {
  if (r.empty) return std::nullopt;
  // Outwards, so that the axis still holds every value.
  if (std::fabs(r.lo) < kSmallestEnd) r.lo = r.lo < 0 ? -kSmallestEnd : 0;
  if (std::fabs(r.hi) < kSmallestEnd) r.hi = r.hi > 0 ? kSmallestEnd : 0;
  return chooseTicks(r.lo, r.hi, maxIntervals);
}

double weightOf(const Panel& panel) {
  if (!(panel.weight > 0)) return 1;
  return std::clamp(panel.weight, kLightestPanel, kHeaviestPanel);
}

// The panels' top and bottom within [top, bottom], by their weights.
std::vector<std::pair<double, double>> panelSpans(const Chart& chart, double top, double bottom) {
  if (chart.panels.empty()) return {};
  double total = 0;
  for (const Panel& panel : chart.panels) total += weightOf(panel);
  const double gaps = kPanelGap * static_cast<double>(chart.panels.size() - 1);
  const double height = std::max(bottom - top - gaps, 0.0);
  std::vector<std::pair<double, double>> spans;
  double at = top;
  for (const Panel& panel : chart.panels) {
    const double h = height * weightOf(panel) / total;
    spans.emplace_back(at, at + h);
    at += h + kPanelGap;
  }
  return spans;
}

// Text on a pale box; x is where the text begins, ends or is centred.
Label labelAt(const TextWidth& width, double x, double y, const std::string& s, Align align,
              const Colour& colour) {
  const double w = width(s, kMarkerLabelSize, true);
  const double left = align == Align::Left ? x : align == Align::Right ? x - w : x - w / 2;
  const double top = y - kMarkerLabelSize * (1 - kCapitalMiddle / 2) - kLabelPadding;
  Label label;
  label.text = {s, {x, y}, kMarkerLabelSize, align, true, 0, colour};
  label.box = {left - kLabelPadding, top, left + w + kLabelPadding,
               top + kMarkerLabelSize + 2 * kLabelPadding};
  return label;
}

// +1 when the series rises with x from its first value to its last, -1
// when it falls or has no values.
int direction(const Series* s) {
  if (s == nullptr) return -1;
  const SeriesPoint* first = nullptr;
  const SeriesPoint* last = nullptr;
  for (const SeriesPoint& p : s->points)
    if (valueOf(p)) {
      if (first == nullptr) first = &p;
      last = &p;
    }
  if (first == nullptr) return -1;
  const double rise = (*last->y - *first->y) * (last->x - first->x);
  return rise > 0 ? 1 : -1;
}

// Beside a marker where the curve is not: above it on the side where the
// curve runs lower, else below it on the other side; where neither fits in
// the area, the first of the other two corners that does.
Label placeLabel(const TextWidth& width, const Rect& area, Place m, const std::string& s,
                 int rising, const Colour& colour) {
  const double needed = width(s, kMarkerLabelSize, true) + kMarkerLabelOffset + kLabelPadding;
  const double aboveBaseline = m.y - kMarkerLabelOffset;
  const double belowBaseline = m.y + kMarkerLabelOffset + kMarkerLabelSize;
  const auto fits = [&](bool toRight, bool above) {
    const bool fitsAcross = toRight ? m.x + needed <= area.right : m.x - needed >= area.left;
    const bool fitsUpDown = above ? aboveBaseline - kMarkerLabelSize - kLabelPadding >= area.top
                                  : belowBaseline + kLabelPadding <= area.bottom;
    return fitsAcross && fitsUpDown;
  };
  const bool preferRight = rising < 0;
  const std::array<std::pair<bool, bool>, 4> corners = {
      {{preferRight, true}, {!preferRight, false}, {!preferRight, true}, {preferRight, false}}};
  bool toRight = preferRight;
  double baseline = aboveBaseline;
  for (const auto& [right, above] : corners)
    if (fits(right, above)) {
      toRight = right;
      baseline = above ? aboveBaseline : belowBaseline;
      break;
    }
  return labelAt(width, m.x + (toRight ? 1 : -1) * kMarkerLabelOffset, baseline, s,
                 toRight ? Align::Left : Align::Right, colour);
}

// Maps data to the device within one chart.
class Frame {
 public:
  Frame(double left, double right, const AxisTicks& x) : left_(left), right_(right), x_(x) {}
  double px(double x) const { return left_ + (x - x_.from) / (x_.to - x_.from) * (right_ - left_); }
  static double py(double y, const AxisTicks& ticks, const Rect& area) {
    return area.bottom - (y - ticks.from) / (ticks.to - ticks.from) * area.height();
  }

 private:
  double left_, right_;
  AxisTicks x_;
};

AxisLayout yAxisLayout(const AxisTicks& scale, const Rect& area, Side side, const Colour& colour) {
  AxisLayout axis{scale, {}, colour};
  const double labelRise = kCapitalMiddle * kTickLabelSize;
  const std::vector<std::string> labels = tickLabels(scale);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double v = scale.values[i];
    const double at = Frame::py(v, scale, area);
    const double x = side == Side::Left ? area.left - kTickLength - kYLabelGap
                                        : area.right + kTickLength + kYLabelGap;
    axis.ticks.push_back({v,
                          at,
                          {labels[i],
                           {x, at + labelRise},
                           kTickLabelSize,
                           side == Side::Left ? Align::Right : Align::Left,
                           false,
                           0,
                           colour}});
  }
  return axis;
}

Polyline polylineOf(const Series& s, const Frame& frame, const AxisTicks& ticks, const Rect& area) {
  Polyline line{s.stroke, {}, s.dots};
  bool inRun = false;
  for (const SeriesPoint& p : s.points) {
    const auto y = valueOf(p);
    if (!y) {
      inRun = false;
      continue;
    }
    if (!inRun) line.runs.emplace_back();
    line.runs.back().push_back({frame.px(p.x), Frame::py(*y, ticks, area)});
    inRun = true;
  }
  return line;
}

struct PanelScales {
  std::optional<AxisTicks> left, right;
};

void layOutData(PanelLayout& out, const Panel& panel, const PanelScales& scales, const Frame& frame,
                const Range& x, const TextWidth& width) {
  const Rect& area = out.area;
  const auto ticksOn = [&](Side side) -> const std::optional<AxisTicks>& {
    return side == Side::Left ? scales.left : scales.right;
  };

  for (const Shade& shade : panel.shades) {
    if (!drawable(shade.from) || !drawable(shade.to)) continue;
    const double a = frame.px(shade.from), b = frame.px(shade.to);
    out.shades.push_back({{std::max(std::min(a, b), area.left), area.top,
                           std::min(std::max(a, b), area.right), area.bottom},
                          shade.fill,
                          shade.opacity});
  }

  if (scales.left)
    for (const Histogram& h : panel.histograms)
      for (std::size_t i = 0; i < h.counts.size(); ++i) {
        const double count = h.counts[i];
        const double from = h.from + static_cast<double>(i) * h.binWidth;
        const double to = h.from + static_cast<double>(i + 1) * h.binWidth;
        if (!drawable(count) || count == 0 || !drawable(from) || !drawable(to)) continue;
        const double a = frame.px(from), b = frame.px(to);
        const double top = Frame::py(count, *scales.left, area);
        const double base = Frame::py(0, *scales.left, area);
        out.bars.push_back(
            {{std::min(a, b), std::min(top, base), std::max(a, b), std::max(top, base)},
             h.fill,
             h.opacity});
      }

  for (const Side side : {Side::Right, Side::Left})
    for (const Series& s : panel.series)
      if (s.axis == side && ticksOn(side))
        out.lines.push_back(polylineOf(s, frame, *ticksOn(side), area));

  for (const VerticalLines& lines : panel.lines)
    for (const VerticalLine& line : lines.lines) {
      if (!drawable(line.x)) continue;
      VerticalMark mark{frame.px(line.x), lines.stroke, std::nullopt};
      if (!line.label.empty()) {
        const double baseline = area.top + kMarkerLabelOffset + kMarkerLabelSize;
        const double needed =
            width(line.label, kMarkerLabelSize, true) + kMarkerLabelOffset + kLabelPadding;
        const bool toRight = mark.x + needed <= area.right;
        mark.label = labelAt(width, mark.x + (toRight ? 1 : -1) * kMarkerLabelOffset, baseline,
                             line.label, toRight ? Align::Left : Align::Right, lines.stroke.colour);
      }
      out.verticals.push_back(mark);
    }

  for (const GapMarks& gaps : panel.gaps) {
    GapMarkSet set{gaps.stroke, {}};
    for (const double gx : gaps.x)
      if (drawable(gx)) set.x.push_back(frame.px(gx));
    out.gaps.push_back(set);
  }

  for (const MarkerSet& set : panel.markers) {
    const bool alongValid = set.along >= 0 && std::size_t(set.along) < panel.series.size();
    const int rising = direction(alongValid ? &panel.series[std::size_t(set.along)] : nullptr);
    const std::optional<AxisTicks>& ticks = ticksOn(set.axis);
    for (const Marker& m : set.markers) {
      if (!x.holds(m.x)) continue;
      MarkerMark mark;
      // A marker just beyond an end by the rounding of a sweep's last step
      // is at that end.
      mark.centre.x = std::clamp(frame.px(m.x), area.left, area.right);
      mark.missing = !m.y || !drawable(*m.y) || !ticks;
      if (mark.missing) {
        // Above the x axis, where the curve has its gap (in a panel too low
        // for that, at its top).
        mark.centre.y = std::max(area.bottom - kGapMarkHeight - kMarkerRadius, area.top);
        mark.colour = set.missingInk;
        if (!m.label.empty()) {
          const bool right = mark.centre.x < (area.left + area.right) / 2;
          mark.label = labelAt(width, mark.centre.x + (right ? 1 : -1) * kMarkerLabelOffset,
                               mark.centre.y - kMarkerLabelOffset, m.label,
                               right ? Align::Left : Align::Right, set.missingInk);
        }
      } else {
        mark.centre.y = Frame::py(*m.y, *ticks, area);
        mark.colour = set.ink;
        if (!m.label.empty())
          mark.label = placeLabel(width, area, mark.centre, m.label, rising, set.ink);
      }
      out.markers.push_back(mark);
    }
  }

  if (!scales.left && !panel.emptyMessage.empty())
    out.message = Text{panel.emptyMessage,
                       {(area.left + area.right) / 2, (area.top + area.bottom) / 2},
                       kMessageSize,
                       Align::Centre,
                       true,
                       0,
                       kMessageInk};
}

double widestLabel(const std::vector<PanelScales>& scales, Side side, const TextWidth& width) {
  double widest = 0;
  for (const PanelScales& s : scales) {
    const std::optional<AxisTicks>& ticks = side == Side::Left ? s.left : s.right;
    if (!ticks) continue;
    for (const std::string& label : tickLabels(*ticks))
      widest = std::max(widest, width(label, kTickLabelSize, false));
  }
  return widest;
}

}  // namespace

ChartLayout layoutChart(const Chart& chart, const TextWidth& width) {
  ChartLayout out;
  out.width = kWidth;
  out.height = kHeight;
  if (!chart.title.empty())
    out.title =
        Text{chart.title, {kWidth / 2.0, kTitleBaseline}, kTitleSize, Align::Centre, true, 0, kInk};

  const int extraCaption = std::clamp(
      static_cast<int>(chart.caption.size()) - kCaptionLinesBelowArea, 0, kMostExtraCaptionLines);
  const double captionShift = extraCaption * kCaptionLineSpacing;
  const double areaBottom = kAreaBottom - captionShift;

  // The scales, with as many ticks as the panels' heights leave room for.
  const Range x = dataXRange(chart);
  Range xEnds = x;
  if (xEnds.empty) {
    xEnds.add(0);
    xEnds.add(1);
  }
  const AxisTicks xTicks = *ticksOf(xEnds, kMaxXIntervals);
  std::vector<PanelScales> scales;
  const auto nominal = panelSpans(chart, kAreaTop, areaBottom);
  for (std::size_t i = 0; i < chart.panels.size(); ++i) {
    const Panel& panel = chart.panels[i];
    const double share = (nominal[i].second - nominal[i].first) / kFullAreaHeight;
    const int intervals =
        std::max(kMinYIntervals, static_cast<int>(std::lround(kMaxYIntervals * share)));
    const Range left = scaled(sideData(panel, Side::Left, x), panel.left.scale, Range{}, x);
    PanelScales s;
    s.left = ticksOf(left, intervals);
    if (panel.right)
      s.right =
          ticksOf(scaled(sideData(panel, Side::Right, x), panel.right->scale, left, x), intervals);
    scales.push_back(s);
  }

  // The area's sides give way to the widest tick labels.
  const bool anyRight = std::any_of(chart.panels.begin(), chart.panels.end(),
                                    [](const Panel& p) { return p.right.has_value(); });
  const double left = std::max(kAreaLeft, kLabelsFrom + widestLabel(scales, Side::Left, width));
  const double right =
      anyRight ? std::min(kAreaRightWithSecondAxis,
                          kWidth - kLabelsFrom - widestLabel(scales, Side::Right, width))
               : kAreaRight;
  const Frame frame(left, right, xTicks);

  LegendFlow legend(left, width);
  for (const Panel& panel : chart.panels) legend.addPanel(panel);
  const double legendShift =
      std::min(legend.extraLines(), kMostExtraLegendLines) * kLegendLineSpacing;
  out.legend = legend.take();

  out.x.scale = xTicks;
  out.x.colour = kInk;
  const std::vector<std::string> xLabels = tickLabels(xTicks);
  const auto spans = panelSpans(chart, kAreaTop + legendShift, areaBottom);
  for (std::size_t i = 0; i < chart.panels.size(); ++i) {
    const Panel& panel = chart.panels[i];
    PanelLayout p;
    p.area = {left, spans[i].first, right, spans[i].second};
    p.bottom = i + 1 == chart.panels.size();
    const double middle = (p.area.top + p.area.bottom) / 2;
    if (!panel.left.title.empty())
      p.titles.push_back({panel.left.title,
                          {kLeftTitleBaseline, middle},
                          kAxisTitleSize,
                          Align::Centre,
                          false,
                          -kQuarterTurn,
                          panel.left.colour});
    if (panel.right && !panel.right->title.empty())
      p.titles.push_back({panel.right->title,
                          {kRightTitleBaseline, middle},
                          kAxisTitleSize,
                          Align::Centre,
                          false,
                          kQuarterTurn,
                          panel.right->colour});
    if (scales[i].left) p.left = yAxisLayout(*scales[i].left, p.area, Side::Left, kInk);
    if (panel.right && scales[i].right)
      p.right = yAxisLayout(*scales[i].right, p.area, Side::Right, panel.right->colour);
    layOutData(p, panel, scales[i], frame, x, width);
    if (p.bottom)
      for (std::size_t k = 0; k < xTicks.values.size(); ++k) {
        const double v = xTicks.values[k];
        out.x.ticks.push_back({v,
                               frame.px(v),
                               {xLabels[k],
                                {frame.px(v), p.area.bottom + kTickLength + kXLabelGap},
                                kTickLabelSize,
                                Align::Centre,
                                false,
                                0,
                                kInk}});
      }
    out.panels.push_back(std::move(p));
  }

  if (!chart.xTitle.empty())
    out.xTitle = Text{chart.xTitle,
                      {(left + right) / 2, kXTitleBaseline - captionShift},
                      kAxisTitleSize,
                      Align::Centre,
                      false,
                      0,
                      kInk};
  double baseline = kCaptionBaseline - captionShift;
  for (const std::string& line : chart.caption) {
    out.caption.push_back(
        {line, {kCaptionLeft, baseline}, kCaptionSize, Align::Left, false, 0, kInk});
    baseline += kCaptionLineSpacing;
  }
  return out;
}

}  // namespace tunex::chart
