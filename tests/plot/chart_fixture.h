#pragma once
// What the chart tests share: texts measured without fonts, the checks
// that hold for any layout, and two of the figures the chart is made for.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/chart_layout.h"
#include "plot/chart_style.h"

namespace tunex::chart::test {

// Every character the same width, a little wider in bold: enough to see
// where widths move things, and no font needed.
inline double fixedWidth(const std::string& text, double size, bool bold) {
  return static_cast<double>(text.size()) * size * (bold ? 0.6 : 0.55);
}

inline ChartLayout layOut(const Chart& chart) { return layoutChart(chart, fixedWidth); }

inline Series seriesOf(std::vector<SeriesPoint> points, Side axis = Side::Left,
                       std::string legend = "") {
  Series s;
  s.legend = std::move(legend);
  s.axis = axis;
  s.points = std::move(points);
  s.stroke = {{0, 0, 1}, 2, 0};
  return s;
}

// y = f(x) at x = from, from + step, ..., to.
template <typename F>
std::vector<SeriesPoint> sampled(double from, double to, int points, F f) {
  std::vector<SeriesPoint> s;
  for (int k = 0; k < points; ++k) {
    const double x = points == 1 ? from : from + (to - from) * k / (points - 1);
    s.push_back({x, f(x)});
  }
  return s;
}

inline bool within(double v, double lo, double hi) {
  constexpr double kEdge = 1e-6;  // a point on the frame is within it
  return v >= lo - kEdge && v <= hi + kEdge;
}

inline bool inside(const Place& p, const Rect& r) {
  return within(p.x, r.left, r.right) && within(p.y, r.top, r.bottom);
}

inline bool inside(const Rect& a, const Rect& r) {
  return within(a.left, r.left, r.right) && within(a.right, r.left, r.right) &&
         within(a.top, r.top, r.bottom) && within(a.bottom, r.top, r.bottom);
}

// The ticks of an axis run in order of value along their device axis, on
// the area, with short labels that tell them apart.
inline void expectAxis(const AxisLayout& axis, double from, double to, bool downwards) {
  ASSERT_GE(axis.ticks.size(), 2u);
  EXPECT_EQ(axis.ticks.front().value, axis.scale.from);
  EXPECT_EQ(axis.ticks.back().value, axis.scale.to);
  for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
    const Tick& t = axis.ticks[i];
    EXPECT_TRUE(std::isfinite(t.at) && within(t.at, std::min(from, to), std::max(from, to)))
        << t.at;
    EXPECT_FALSE(t.label.text.empty());
    EXPECT_LE(t.label.text.size(), 12u) << t.label.text;
    if (i > 0) {
      EXPECT_NE(t.label.text, axis.ticks[i - 1].label.text);
      EXPECT_GT(t.value, axis.ticks[i - 1].value);
      EXPECT_EQ(t.at < axis.ticks[i - 1].at, downwards) << t.label.text;
    }
  }
  EXPECT_NEAR(axis.ticks.front().at, from, 1e-9);
  EXPECT_NEAR(axis.ticks.back().at, to, 1e-9);
}

// What holds for any layout: axes on their areas, every point, bar and
// marker in its area, the legend on the page without overlaps.
inline void expectSane(const ChartLayout& layout) {
  ASSERT_FALSE(layout.panels.empty());
  const Rect page{0, 0, layout.width, layout.height};
  for (const PanelLayout& p : layout.panels) {
    SCOPED_TRACE(testing::Message() << "panel at " << p.area.top);
    EXPECT_GT(p.area.width(), 0);
    EXPECT_GT(p.area.height(), 0);
    EXPECT_TRUE(inside(p.area, page));
    if (p.bottom) expectAxis(layout.x, p.area.left, p.area.right, false);
    if (p.left) expectAxis(*p.left, p.area.bottom, p.area.top, true);
    if (p.right) expectAxis(*p.right, p.area.bottom, p.area.top, true);
    for (const Polyline& line : p.lines)
      for (const auto& run : line.runs) {
        EXPECT_FALSE(run.empty());
        for (const Place& point : run)
          EXPECT_TRUE(inside(point, p.area)) << point.x << ", " << point.y;
      }
    for (const Box& bar : p.bars) EXPECT_TRUE(inside(bar.rect, p.area));
    for (const Box& shade : p.shades) EXPECT_TRUE(inside(shade.rect, p.area));
    for (const MarkerMark& m : p.markers) {
      EXPECT_TRUE(inside(m.centre, p.area));
      if (m.label) {
        EXPECT_TRUE(std::isfinite(m.label->box.left) && std::isfinite(m.label->box.top));
      }
    }
    for (const VerticalMark& v : p.verticals) EXPECT_TRUE(within(v.x, p.area.left, p.area.right));
  }
  for (std::size_t i = 0; i < layout.legend.size(); ++i) {
    EXPECT_TRUE(inside(layout.legend[i].box, page)) << layout.legend[i].text.text;
    for (std::size_t j = 0; j < i; ++j) {
      const Rect& a = layout.legend[i].box;
      const Rect& b = layout.legend[j].box;
      const bool apart =
          a.left >= b.right || b.left >= a.right || a.top >= b.bottom || b.top >= a.bottom;
      EXPECT_TRUE(apart) << layout.legend[i].text.text << " over " << layout.legend[j].text.text;
    }
  }
}

constexpr Colour kLowEdge{0.05, 0.25, 0.65}, kHighEdge{0.8, 0.35, 0};
constexpr Colour kRequired{0.2, 0.6, 0.2};

// The band's edges over many trials of the component tolerances: the
// histograms of the low and the high edge, the nominal edges as lines, the
// band that the design must cover shaded, the yield in the caption.
inline Chart toleranceSpread() {
  Chart c;
  c.title = "Tolerance spread of the tuning band";
  c.xTitle = "Frequency (MHz)";
  c.caption = {"Yield: 87.5 % of 1000 trials cover 104.5 to 113.8 MHz"};
  Panel& p = c.panels.emplace_back();
  p.left.title = "Trials";
  p.histograms.push_back({"low edge", 103.5, 0.2, {1, 3, 8, 15, 9, 4}, kLowEdge, 0.5});
  p.histograms.push_back({"high edge", 113.4, 0.2, {2, 6, 12, 10, 3, 1}, kHighEdge, 0.5});
  p.lines.push_back(
      {"nominal edges", {{104.32, "104.32 MHz"}, {114.08, "114.08 MHz"}}, {{0, 0, 0}, 1.5, 6}});
  p.shades.push_back({"required band", 104.5, 113.8, kRequired, 0.2});
  return c;
}

// A microstrip line from 100 MHz to 6 GHz: Zo on the left and eeff on the
// right above, the conductor and dielectric losses below, on one frequency
// axis.
inline Chart lineOverFrequency() {
  const auto zo = sampled(100, 6000, 60, [](double f) { return 50.2 - 0.3 * f / 6000; });
  const auto eeff = sampled(100, 6000, 60, [](double f) { return 3.30 + 0.15 * f / 6000; });
  const auto alphaC = sampled(100, 6000, 60, [](double f) { return 0.9 * std::sqrt(f / 100); });
  const auto alphaD = sampled(100, 6000, 60, [](double f) { return 0.001 * f; });
  Chart c;
  c.title = "Microstrip line over frequency";
  c.xTitle = "Frequency f (MHz)";
  Panel& top = c.panels.emplace_back();
  top.weight = 3;
  top.left = {"Zo (ohm)", {0, 0, 0}, {false, 0.05, 0}};
  top.right = YAxis{"eeff", kHighEdge, {false, 0.05, 0}};
  top.series.push_back(seriesOf(zo, Side::Left, "Zo"));
  top.series.push_back(seriesOf(eeff, Side::Right, "eeff"));
  Panel& losses = c.panels.emplace_back();
  losses.weight = 2;
  losses.left = {"Loss (dB/m)", {0, 0, 0}, {true, 0, 0}};
  losses.series.push_back(seriesOf(alphaC, Side::Left, "alpha_c"));
  losses.series.push_back(seriesOf(alphaD, Side::Left, "alpha_d"));
  return c;
}

}  // namespace tunex::chart::test
