// The chart's layout as data: the areas, the ticks and where each value
// lands, for typical data and for data that gives an axis little or nothing
// to show.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plot/chart_layout.h"
#include "plot/chart_style.h"
#include "tests/plot/chart_fixture.h"

namespace tunex::chart {
namespace {

using test::expectSane;
using test::layOut;
using test::sampled;
using test::seriesOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Chart oneSeries(std::vector<SeriesPoint> points) {
  Chart c;
  c.title = "title";
  c.xTitle = "x";
  Panel& p = c.panels.emplace_back();
  p.left.title = "y";
  p.series.push_back(seriesOf(std::move(points), Side::Left, "y of x"));
  p.emptyMessage = "nothing to show";
  return c;
}

std::vector<std::size_t> runSizes(const Polyline& line) {
  std::vector<std::size_t> sizes;
  for (const auto& run : line.runs) sizes.push_back(run.size());
  return sizes;
}

TEST(ChartLayout, PutsTheDataOnRoundTicksThatSpanTheArea) {
  // y = 8x on 0..10: both axes end on ticks at the data's ends.
  const ChartLayout l = layOut(oneSeries(sampled(0, 10, 11, [](double x) { return 8 * x; })));
  expectSane(l);
  ASSERT_EQ(l.panels.size(), 1u);
  const PanelLayout& p = l.panels[0];
  EXPECT_EQ(p.area.left, kAreaLeft);
  EXPECT_EQ(p.area.right, kAreaRight);
  EXPECT_EQ(p.area.top, kAreaTop);
  EXPECT_EQ(p.area.bottom, kAreaBottom);
  EXPECT_EQ(l.x.scale.from, 0);
  EXPECT_EQ(l.x.scale.to, 10);
  EXPECT_EQ(l.x.scale.step, 1);
  ASSERT_TRUE(p.left);
  EXPECT_EQ(p.left->scale.from, 0);
  EXPECT_EQ(p.left->scale.to, 80);
  EXPECT_EQ(p.left->scale.step, 10);
  EXPECT_FALSE(p.right);
  EXPECT_EQ(p.left->ticks[3].label.text, "30");
  EXPECT_EQ(l.x.ticks[7].label.text, "7");

  // The corners and the middle of the data are the corners and the middle
  // of the area; the value on a tick lies on its grid line.
  ASSERT_EQ(p.lines.size(), 1u);
  ASSERT_EQ(runSizes(p.lines[0]), std::vector<std::size_t>{11});
  const auto& run = p.lines[0].runs[0];
  EXPECT_DOUBLE_EQ(run.front().x, p.area.left);
  EXPECT_DOUBLE_EQ(run.front().y, p.area.bottom);
  EXPECT_DOUBLE_EQ(run.back().x, p.area.right);
  EXPECT_DOUBLE_EQ(run.back().y, p.area.top);
  EXPECT_DOUBLE_EQ(run[5].x, (p.area.left + p.area.right) / 2);
  EXPECT_DOUBLE_EQ(run[5].y, (p.area.top + p.area.bottom) / 2);
  EXPECT_DOUBLE_EQ(run[5].y, p.left->ticks[4].at);
  EXPECT_DOUBLE_EQ(run[3].x, l.x.ticks[3].at);

  // Labels beside their ticks: y labels end left of the area, x labels
  // stand centred below it.
  const Tick& y3 = p.left->ticks[3];
  EXPECT_EQ(y3.label.align, Align::Right);
  EXPECT_LT(y3.label.at.x, p.area.left);
  EXPECT_NEAR(y3.label.at.y, y3.at + kCapitalMiddle * kTickLabelSize, 1e-9);
  EXPECT_EQ(l.x.ticks[3].label.align, Align::Centre);
  EXPECT_GT(l.x.ticks[3].label.at.y, p.area.bottom);
  EXPECT_FALSE(p.message);
  ASSERT_TRUE(l.title && l.xTitle);
  EXPECT_EQ(l.title->text, "title");
}

TEST(ChartLayout, WideTickLabelsPushTheAreaAside) {
  const ChartLayout narrow = layOut(oneSeries(sampled(0, 1, 3, [](double x) { return x; })));
  const ChartLayout wide =
      layOut(oneSeries(sampled(0, 1, 3, [](double x) { return 123456789.0 + x * 1e9; })));
  expectSane(wide);
  EXPECT_EQ(narrow.panels[0].area.left, kAreaLeft);
  EXPECT_GT(wide.panels[0].area.left, kAreaLeft);
  // Labels that would run too long in fixed notation are scientific, so
  // that values far from 1 leave the area its width.
  const ChartLayout huge = layOut(oneSeries({{0, -1e250}, {1, 1e250}}));
  EXPECT_EQ(huge.panels[0].left->ticks.back().label.text, "1.0e+250");
  EXPECT_LT(huge.panels[0].area.left, 2 * kAreaLeft);
  // Every label keeps clear of the axis title beside it.
  for (const Tick& t : wide.panels[0].left->ticks)
    EXPECT_GT(t.label.at.x - test::fixedWidth(t.label.text, kTickLabelSize, false),
              kPageMargin + kAxisTitleSize);
}

struct DegenerateCase {
  const char* name;
  std::vector<SeriesPoint> points;
  bool hasLeftAxis;
  std::vector<std::size_t> runs;
};

TEST(ChartLayout, LaysOutDataThatGivesAnAxisLittleOrNothingToShow) {
  const DegenerateCase cases[] = {
      {"a single point", {{5, 104.32}}, true, {1}},
      {"all points missing", {{1, std::nullopt}, {2, std::nullopt}, {3, std::nullopt}}, false, {}},
      {"a constant series", sampled(1, 10, 5, [](double) { return 123.28; }), true, {5}},
      {"all negative", sampled(-3, -1, 5, [](double x) { return 20 * x - 40; }), true, {5}},
      {"across zero", sampled(-1, 1, 5, [](double x) { return x * 1e-3; }), true, {5}},
      {"huge values", {{0, -1e250}, {1, 3e249}, {2, 1e250}}, true, {3}},
      {"tiny values", {{0, 1e-300}, {1, 2e-300}, {2, 3e-300}}, true, {3}},
      {"tiny values across zero", {{-1e-290, -1e-300}, {1e-281, 1e-279}}, true, {2}},
      {"values too large for round steps", {{0, 1}, {1, 1e300}, {2, 2}}, true, {1, 1}},
      {"no numbers", {{0, kNaN}, {1, kInf}, {2, 5}, {3, -kInf}, {kNaN, 6}}, true, {1}},
      {"huge x", sampled(-1e270, 1e270, 4, [](double x) { return x / 1e270; }), true, {4}},
      {"no points at all", {}, false, {}},
  };
  for (const DegenerateCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartLayout l = layOut(oneSeries(c.points));
    expectSane(l);
    const PanelLayout& p = l.panels[0];
    EXPECT_EQ(p.left.has_value(), c.hasLeftAxis);
    EXPECT_EQ(p.message.has_value(), !c.hasLeftAxis);
    if (!c.hasLeftAxis) {
      EXPECT_TRUE(p.lines.empty());
      EXPECT_EQ(p.message->text, "nothing to show");
      continue;
    }
    ASSERT_EQ(p.lines.size(), 1u);
    EXPECT_EQ(runSizes(p.lines[0]), c.runs);
    // The data lies within the axis, and fills more than a sliver of it.
    for (const SeriesPoint& point : c.points)
      if (point.y && std::isfinite(*point.y) && std::fabs(*point.y) < 1e280 &&
          std::isfinite(point.x)) {
        EXPECT_GE(*point.y, p.left->scale.from);
        EXPECT_LE(*point.y, p.left->scale.to);
      }
  }
}

TEST(ChartLayout, AnXAxisWithoutDataRunsFromZeroToOne) {
  const ChartLayout l = layOut(oneSeries({}));
  EXPECT_EQ(l.x.scale.from, 0);
  EXPECT_EQ(l.x.scale.to, 1);
  // The x of points without a value still spans the axis, as a sweep's
  // points that did not converge do.
  const ChartLayout gaps = layOut(oneSeries({{2, std::nullopt}, {7, std::nullopt}}));
  EXPECT_EQ(gaps.x.scale.from, 2);
  EXPECT_EQ(gaps.x.scale.to, 7);
}

TEST(ChartLayout, ASeriesBreaksAtEachMissingValueAndALonePointIsADot) {
  std::vector<SeriesPoint> points = sampled(0, 7, 8, [](double x) { return x * x; });
  points[2].y.reset();
  points[4].y = kNaN;
  const ChartLayout l = layOut(oneSeries(points));
  expectSane(l);
  const Polyline& line = l.panels[0].lines[0];
  EXPECT_EQ(runSizes(line), (std::vector<std::size_t>{2, 1, 3}));
  // Each run holds its own points, in order.
  EXPECT_DOUBLE_EQ(line.runs[1][0].x, l.x.ticks[3].at);
  EXPECT_DOUBLE_EQ(line.runs[2][0].x, l.x.ticks[5].at);
}

Chart twoAxes(std::vector<SeriesPoint> left, std::vector<SeriesPoint> right, AxisScale scale) {
  Chart c = oneSeries(std::move(left));
  Panel& p = c.panels[0];
  p.right = YAxis{"slope", {0.8, 0.35, 0}, scale};
  p.series.push_back(seriesOf(std::move(right), Side::Right, "slope"));
  return c;
}

TEST(ChartLayout, ASecondAxisHasItsOwnScaleOnTheSameArea) {
  // f from 100 to 200 on the left, its slope from 2 to 4 on the right.
  const ChartLayout l = layOut(twoAxes(sampled(0, 10, 11, [](double x) { return 100 + 10 * x; }),
                                       sampled(0, 10, 11, [](double x) { return 2 + x / 5; }), {}));
  expectSane(l);
  const PanelLayout& p = l.panels[0];
  ASSERT_TRUE(p.left && p.right);
  EXPECT_EQ(p.left->scale.from, 100);
  EXPECT_EQ(p.left->scale.to, 200);
  EXPECT_EQ(p.right->scale.from, 2);
  EXPECT_EQ(p.right->scale.to, 4);
  EXPECT_LE(p.area.right, kAreaRightWithSecondAxis);
  // Both curves run from corner to corner; the right one, drawn first, by
  // its own ticks.
  ASSERT_EQ(p.lines.size(), 2u);
  const auto& slope = p.lines[0].runs[0];
  const auto& f = p.lines[1].runs[0];
  EXPECT_DOUBLE_EQ(slope.front().y, p.area.bottom);
  EXPECT_DOUBLE_EQ(slope.back().y, p.area.top);
  EXPECT_DOUBLE_EQ(f.front().y, p.area.bottom);
  EXPECT_DOUBLE_EQ(f.back().y, p.area.top);
  EXPECT_DOUBLE_EQ(slope[5].y, f[5].y);
  // The right axis's labels stand right of the area in its colour.
  for (const Tick& t : p.right->ticks) {
    EXPECT_EQ(t.label.align, Align::Left);
    EXPECT_GT(t.label.at.x, p.area.right);
    EXPECT_EQ(t.label.colour.r, 0.8);
  }
  EXPECT_EQ(p.right->ticks[1].label.text, "2.5");
}

TEST(ChartLayout, ASecondAxisFromZeroShowsASlopeThatBarelyMovesTheCurveAsFlat) {
  const auto f = sampled(0, 10, 11, [](double) { return 200.0; });
  const AxisScale slope{true, 0, 1e-6};
  {
    // A slope of 3 to 5 is drawn from zero.
    const ChartLayout l =
        layOut(twoAxes(f, sampled(0, 10, 5, [](double x) { return 3 + x / 5; }), slope));
    EXPECT_EQ(l.panels[0].right->scale.from, 0);
    EXPECT_EQ(l.panels[0].right->scale.to, 5);
  }
  // Slopes of about 1e-9 MHz per volt move f by 1e-8 MHz over the 10 volts,
  // below the 1e-6 of 200 MHz that a single resolves: the axis reaches the
  // slope that would move f by that much, 2e-5, and the curve lies flat
  // along zero.
  for (const double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    const ChartLayout l = layOut(
        twoAxes(f, sampled(0, 10, 5, [&](double x) { return sign * (1e-9 + x * 1e-12); }), slope));
    expectSane(l);
    const AxisTicks& right = l.panels[0].right->scale;
    const double resolution = 1e-6 * 200 / 10;
    if (sign > 0) {
      EXPECT_EQ(right.from, 0);
      EXPECT_GE(right.to, resolution * (1 - 1e-12));
    } else {
      EXPECT_LE(right.from, -resolution * (1 - 1e-12));
      EXPECT_EQ(right.to, 0);
    }
    EXPECT_LT(right.to - right.from, 10 * resolution);
  }
}

TEST(ChartLayout, PanelsShareTheXAxisAndTheAreasSides) {
  Chart c;
  c.xTitle = "f (MHz)";
  Panel& top = c.panels.emplace_back();
  top.weight = 2;
  top.series.push_back(seriesOf(sampled(100, 1000, 10, [](double x) { return 50 - x / 1000; })));
  top.right = YAxis{"eeff", {}, {}};
  top.series.push_back(
      seriesOf(sampled(100, 1000, 10, [](double x) { return 3.3 + x / 1e4; }), Side::Right));
  Panel& bottom = c.panels.emplace_back();
  bottom.series.push_back(seriesOf(sampled(100, 1000, 10, [](double x) { return x / 100; })));
  const ChartLayout l = layOut(c);
  expectSane(l);
  ASSERT_EQ(l.panels.size(), 2u);
  const Rect& a = l.panels[0].area;
  const Rect& b = l.panels[1].area;
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);  // the lower panel leaves room for the upper one's right axis
  EXPECT_EQ(a.top, kAreaTop);
  EXPECT_EQ(b.bottom, kAreaBottom);
  EXPECT_DOUBLE_EQ(b.top - a.bottom, kPanelGap);
  EXPECT_NEAR(a.height(), 2 * b.height(), 1e-9);
  EXPECT_FALSE(l.panels[0].bottom);
  EXPECT_TRUE(l.panels[1].bottom);
  EXPECT_FALSE(l.panels[1].right);
  // The same x lands at the same device x in both; the x labels stand
  // under the lower panel only.
  for (std::size_t k = 0; k < 10; ++k)
    EXPECT_DOUBLE_EQ(l.panels[0].lines[1].runs[0][k].x, l.panels[1].lines[0].runs[0][k].x);
  for (const Tick& t : l.x.ticks) EXPECT_GT(t.label.at.y, b.bottom);
  // A lower panel has fewer ticks, but room for at least two intervals.
  EXPECT_LE(l.panels[1].left->ticks.size(), l.panels[0].left->ticks.size());
  EXPECT_GE(l.panels[1].left->ticks.size(), 3u);
}

TEST(ChartLayout, HistogramBarsStandOnZeroOverTheirBins) {
  Chart c;
  Panel& p = c.panels.emplace_back();
  p.histograms.push_back({"trials", 0, 1, {0, 2, 5, 1}, {0.2, 0.4, 0.8}, 0.5});
  const ChartLayout l = layOut(c);
  expectSane(l);
  const PanelLayout& panel = l.panels[0];
  EXPECT_EQ(l.x.scale.from, 0);
  EXPECT_EQ(l.x.scale.to, 4);
  ASSERT_TRUE(panel.left);
  EXPECT_EQ(panel.left->scale.from, 0);
  EXPECT_EQ(panel.left->scale.to, 5);
  // No bar for an empty bin; each bar from its bin's start to its end.
  ASSERT_EQ(panel.bars.size(), 3u);
  const auto xAt = [&](double v) {
    for (const Tick& t : l.x.ticks)
      if (t.value == v) return t.at;
    ADD_FAILURE() << "no tick at " << v;
    return 0.0;
  };
  const auto yAt = [&](double v) {
    for (const Tick& t : panel.left->ticks)
      if (t.value == v) return t.at;
    ADD_FAILURE() << "no tick at " << v;
    return 0.0;
  };
  const double counts[] = {2, 5, 1};
  for (int i = 0; i < 3; ++i) {
    const Rect& bar = panel.bars[std::size_t(i)].rect;
    EXPECT_DOUBLE_EQ(bar.left, xAt(i + 1));
    EXPECT_DOUBLE_EQ(bar.right, xAt(i + 2));
    EXPECT_DOUBLE_EQ(bar.bottom, panel.area.bottom);
    EXPECT_DOUBLE_EQ(bar.top, yAt(counts[i]));
  }
  EXPECT_DOUBLE_EQ(panel.bars[1].rect.top, panel.area.top);
  ASSERT_EQ(l.legend.size(), 1u);
  EXPECT_EQ(l.legend[0].sample, Sample::Box);
}

TEST(ChartLayout, MarkersOutsideTheDataAreLeftOutAndMissingOnesAreCrossesOnTheBottom) {
  Chart c = oneSeries(sampled(0, 10, 11, [](double x) { return 100 + x; }));
  MarkerSet set;
  set.legend = "settings";
  set.along = 0;
  set.ink = {0, 0, 0};
  set.missingInk = {0.8, 0, 0};
  set.markers = {{0, 100.0, "low"},
                 {5, 105.0, "middle"},
                 {10, 110.0, "high"},
                 {4, std::nullopt, "lost"},
                 {10 + 1e-12, 110.0, "last, rounded"},
                 {11, 111.0, "outside"}};
  c.panels[0].markers.push_back(set);
  const ChartLayout l = layOut(c);
  expectSane(l);
  const PanelLayout& p = l.panels[0];
  ASSERT_EQ(p.markers.size(), 5u);
  for (const MarkerMark& m : p.markers) {
    ASSERT_TRUE(m.label);
    EXPECT_NE(m.label->text.text, "outside");
    // Every label fits in the area.
    EXPECT_TRUE(test::inside(m.label->box, p.area)) << m.label->text.text;
  }
  // The curve rises: a label goes above the marker on its left, where the
  // curve runs lower, unless the area's edge is in the way.
  const MarkerMark& middle = p.markers[1];
  EXPECT_EQ(middle.label->text.align, Align::Right);
  EXPECT_LT(middle.label->text.at.x, middle.centre.x);
  EXPECT_LT(middle.label->text.at.y, middle.centre.y);
  const MarkerMark& high = p.markers[2];
  EXPECT_GT(high.label->text.at.y, high.centre.y);  // no room above the top corner
  const MarkerMark& lost = p.markers[3];
  EXPECT_TRUE(lost.missing);
  EXPECT_DOUBLE_EQ(lost.centre.y, p.area.bottom - kGapMarkHeight - kMarkerRadius);
  EXPECT_EQ(lost.colour.r, 0.8);
  EXPECT_EQ(lost.label->text.colour.r, 0.8);
}

TEST(ChartLayout, TheLegendFlowsOntoMoreLinesAndTheAreaMakesRoom) {
  Chart c;
  Panel& p = c.panels.emplace_back();
  for (int i = 0; i < 8; ++i)
    p.series.push_back(seriesOf(sampled(0, 1, 2, [&](double x) { return x + i; }), Side::Left,
                                "a series with a long name " + std::to_string(i)));
  const ChartLayout l = layOut(c);
  expectSane(l);
  ASSERT_EQ(l.legend.size(), 8u);
  EXPECT_EQ(l.legend[0].text.text, "a series with a long name 0");
  int lines = 1;
  for (std::size_t i = 1; i < l.legend.size(); ++i)
    if (l.legend[i].text.at.y > l.legend[i - 1].text.at.y) {
      ++lines;
      EXPECT_DOUBLE_EQ(l.legend[i].text.at.y - l.legend[i - 1].text.at.y, kLegendLineSpacing);
      EXPECT_DOUBLE_EQ(l.legend[i].box.left, l.panels[0].area.left);
    }
  EXPECT_GT(lines, 1);
  EXPECT_DOUBLE_EQ(l.panels[0].area.top, kAreaTop + (lines - 1) * kLegendLineSpacing);
  for (const LegendEntry& e : l.legend) EXPECT_LT(e.box.bottom, l.panels[0].area.top);
}

TEST(ChartLayout, ALongCaptionRaisesTheAreasBottom) {
  Chart c = oneSeries(sampled(0, 1, 2, [](double x) { return x; }));
  c.caption = {"one", "two", "three", "four"};
  const ChartLayout four = layOut(c);
  EXPECT_EQ(four.panels[0].area.bottom, kAreaBottom);
  ASSERT_EQ(four.caption.size(), 4u);
  EXPECT_EQ(four.caption[0].at.y, kCaptionBaseline);
  EXPECT_EQ(four.caption[3].at.y, kCaptionBaseline + 3 * kCaptionLineSpacing);
  c.caption.push_back("five");
  c.caption.push_back("six");
  const ChartLayout six = layOut(c);
  expectSane(six);
  EXPECT_EQ(six.panels[0].area.bottom, kAreaBottom - 2 * kCaptionLineSpacing);
  EXPECT_LE(six.caption.back().at.y, kHeight - kPageMargin);
  EXPECT_GT(six.caption.front().at.y, six.xTitle->at.y);
  EXPECT_GT(six.xTitle->at.y, six.x.ticks[0].label.at.y);
}

}  // namespace
}  // namespace tunex::chart
