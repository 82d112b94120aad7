// The figures the chart layer is made for, each a small mapping of its
// data onto a chart: the tolerance spread of the band's edges, a
// microstrip line over frequency in two panels, and the tuning curve with
// the tank's losses in three. Their layouts as data.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/chart_layout.h"
#include "plot/chart_style.h"
#include "plot/tuning_plot.h"
#include "tests/plot/chart_fixture.h"

namespace tunex::chart {
namespace {

using test::expectSane;
using test::kHighEdge;
using test::layOut;
using test::lineOverFrequency;
using test::sampled;
using test::seriesOf;
using test::toleranceSpread;

TEST(ChartFigures, TheToleranceSpreadShowsBothEdgesTheNominalsAndTheRequiredBand) {
  const Chart chart = toleranceSpread();
  const ChartLayout l = layOut(chart);
  expectSane(l);
  const PanelLayout& p = l.panels[0];
  std::vector<std::string> legend;
  for (const LegendEntry& e : l.legend) legend.push_back(e.text.text);
  EXPECT_EQ(legend,
            (std::vector<std::string>{"low edge", "high edge", "nominal edges", "required band"}));
  EXPECT_EQ(l.legend[3].sample, Sample::Box);
  EXPECT_EQ(l.legend[2].sample, Sample::VerticalLine);

  // Every trial bin has its bar, all on one count axis from zero.
  EXPECT_EQ(p.bars.size(), 12u);
  ASSERT_TRUE(p.left);
  EXPECT_EQ(p.left->scale.from, 0);
  EXPECT_GE(p.left->scale.to, 15);
  // The x axis holds the bins, the lines and the band.
  EXPECT_LE(l.x.scale.from, 103.5);
  EXPECT_GE(l.x.scale.to, 114.6);

  // The band's shade and the nominal lines stand where their frequencies
  // are, between the bars of the two edges.
  ASSERT_EQ(p.shades.size(), 1u);
  const Rect& band = p.shades[0].rect;
  EXPECT_EQ(band.top, p.area.top);
  EXPECT_EQ(band.bottom, p.area.bottom);
  ASSERT_EQ(p.verticals.size(), 2u);
  const double low = p.verticals[0].x, high = p.verticals[1].x;
  EXPECT_LT(low, band.left);
  EXPECT_GT(high, band.right);
  EXPECT_GT(p.bars[5].rect.right, low);  // the low edge's spread reaches past nominal
  EXPECT_LT(p.bars[6].rect.left, high);  // and so does the high edge's
  for (const VerticalMark& v : p.verticals) {
    ASSERT_TRUE(v.label);
    EXPECT_TRUE(test::inside(v.label->box, p.area)) << v.label->text.text;
  }
  EXPECT_EQ(p.verticals[1].label->text.text, "114.08 MHz");
  ASSERT_EQ(l.caption.size(), 1u);
  EXPECT_EQ(l.caption[0].text, chart.caption[0]);
}

TEST(ChartFigures, AMicrostripLineOverFrequencyStacksItsLossesUnderZoAndEeff) {
  const ChartLayout l = layOut(lineOverFrequency());
  expectSane(l);
  ASSERT_EQ(l.panels.size(), 2u);
  const PanelLayout& top = l.panels[0];
  const PanelLayout& losses = l.panels[1];
  std::vector<std::string> legend;
  for (const LegendEntry& e : l.legend) legend.push_back(e.text.text);
  EXPECT_EQ(legend, (std::vector<std::string>{"Zo", "eeff", "alpha_c", "alpha_d"}));

  ASSERT_TRUE(top.left && top.right && losses.left);
  EXPECT_FALSE(losses.right);
  EXPECT_LE(top.left->scale.from, 49.9);
  EXPECT_GE(top.left->scale.to, 50.2);
  EXPECT_LE(top.right->scale.from, 3.30);
  EXPECT_GE(top.right->scale.to, 3.45);
  EXPECT_EQ(losses.left->scale.from, 0);  // losses from zero
  EXPECT_GE(losses.left->scale.to, 0.9 * std::sqrt(60.0));
  EXPECT_NEAR(top.area.height(), 1.5 * losses.area.height(), 1e-9);

  // One frequency axis: a frequency lands at one device x in both panels,
  // and its labels stand under the losses.
  const auto& zo = top.lines[1].runs[0];
  const auto& alphaD = losses.lines[1].runs[0];
  ASSERT_EQ(zo.size(), 60u);
  ASSERT_EQ(alphaD.size(), 60u);
  for (std::size_t k = 0; k < zo.size(); ++k) EXPECT_DOUBLE_EQ(zo[k].x, alphaD[k].x);
  EXPECT_TRUE(losses.bottom);
  for (const Tick& t : l.x.ticks) EXPECT_GT(t.label.at.y, losses.area.bottom);
  // The axis titles stand beside their own panels.
  ASSERT_EQ(top.titles.size(), 2u);
  ASSERT_EQ(losses.titles.size(), 1u);
  EXPECT_NEAR(losses.titles[0].at.y, (losses.area.top + losses.area.bottom) / 2, 1e-9);
}

// The tuning curve with the tank's losses: f0, Kvco and Qu in panels
// stacked on the one voltage axis, a voltage at one device x in each, its
// labels under the lowest panel; Qu not drawn from zero as the slope is,
// and the settings' marks on the f0 curve.
TEST(ChartFigures, TheTuningCurveWithLossesStacksF0KvcoAndQuOnOneVoltageAxis) {
  TuningPlot plot;
  plot.byVolts = true;
  for (int k = 0; k <= 20; ++k) {
    SweepPoint p;
    p.volts = 1 + 0.35 * k;
    p.Cv = float(40 / std::sqrt(1 + p.volts / 0.7));
    p.resonance = {true, float(420 / std::sqrt(p.Cv + 2)), p.Cv + 3, -60, 12};
    p.slope = 1.0 + 0.1 * k;
    plot.points.push_back(p);
    plot.f0.push_back(p.resonance.f + 0.002);
    plot.qu.push_back(80 + 3.5 * (p.volts - 1));
  }
  plot.settings = {{{1, plot.points.front().resonance.f, true},
                    {4.5, plot.points[10].resonance.f, true},
                    {8, plot.points.back().resonance.f, true}}};
  const ChartLayout l = layOut(tuningChart(plot));
  expectSane(l);
  ASSERT_EQ(l.panels.size(), 3u);
  const PanelLayout &f0 = l.panels[0], &kvco = l.panels[1], &qu = l.panels[2];
  for (const PanelLayout& p : l.panels) {
    ASSERT_TRUE(p.left);
    EXPECT_FALSE(p.right);
    ASSERT_EQ(p.lines.size(), 1u);
    ASSERT_EQ(p.lines[0].runs.size(), 1u);
    ASSERT_EQ(p.lines[0].runs[0].size(), 21u);
    EXPECT_EQ(p.bottom, &p == &qu);
  }
  for (std::size_t k = 0; k < 21; ++k) {
    EXPECT_DOUBLE_EQ(f0.lines[0].runs[0][k].x, kvco.lines[0].runs[0][k].x);
    EXPECT_DOUBLE_EQ(f0.lines[0].runs[0][k].x, qu.lines[0].runs[0][k].x);
  }
  for (const Tick& t : l.x.ticks) EXPECT_GT(t.label.at.y, qu.area.bottom);
  EXPECT_LT(f0.area.bottom, kvco.area.top);
  EXPECT_LT(kvco.area.bottom, qu.area.top);
  EXPECT_GT(f0.area.height(), kvco.area.height());
  EXPECT_EQ(kvco.left->scale.from, 0);  // a slope from zero
  EXPECT_GE(kvco.left->scale.to, 3);
  EXPECT_LE(qu.left->scale.from, 80);
  EXPECT_GE(qu.left->scale.to, 80 + 3.5 * 7);
  EXPECT_GT(qu.left->scale.from, 0);  // Qu is not drawn from zero as a slope is
  std::vector<std::string> legend;
  for (const LegendEntry& e : l.legend) legend.push_back(e.text.text);
  EXPECT_EQ(legend, (std::vector<std::string>{"resonance f0 with the losses",
                                              "Enter settings Cv1, Cv2, Cv3", "Kvco = df/dV",
                                              "unloaded Q"}));
  ASSERT_EQ(qu.titles.size(), 1u);
  EXPECT_EQ(qu.titles[0].text, "Unloaded Q");
  // The settings keep their marks on the frequency curve.
  ASSERT_EQ(f0.markers.size(), 3u);
  for (const MarkerMark& m : f0.markers) EXPECT_FALSE(m.missing);
  EXPECT_EQ(f0.markers[1].label->text.text, "Cv2: " + frequencyText(plot.points[10].resonance.f));
  EXPECT_TRUE(kvco.markers.empty() && qu.markers.empty());
}

}  // namespace
}  // namespace tunex::chart
