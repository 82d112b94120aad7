// The microstrip line over frequency as a figure: Zo and eeff on their two
// axes above the losses, on one frequency axis, from a sweep of the line as
// it is built; the caption that says which line and model it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/line_model.h"
#include "core/microstrip_hj_run.h"
#include "core/microstrip_line.h"
#include "plot/chart_layout.h"
#include "plot/line_plot.h"
#include "tests/plot/chart_fixture.h"

namespace tunex {
namespace {

// 50 ohm on 1.6 mm FR-4 with 35 um copper, from 100 MHz to 30 GHz: the
// dispersion moves Zo and eeff, and h / lambda0 passes 0.1 near 18.7 GHz.
const HjLine kLine{4.5f, 1.6f, 35, 2.9701f, {0.02, 1.72e-8, 0, Dispersion::KirschningJansen}};

std::vector<LineAt> pointsOf(const std::vector<HjLinePoint>& sweep) {
  std::vector<LineAt> points;
  for (const HjLinePoint& p : sweep) points.push_back(lineAt(p));
  return points;
}

LinePlot sweptPlot(int points, LineModel model = LineModel::HammerstadJensen) {
  LinePlot plot;
  plot.line = kLine;
  plot.model = model;
  plot.points =
      model == LineModel::Classic
          ? microstripModel(model).overFrequency(kLine, sweepFrequencies(100, 30000, points))
          : pointsOf(sweepHjLine(kLine, 100, 30000, points).points);
  plot.caption = lineCaption(plot.line, model, plot.points);
  return plot;
}

TEST(LineChart, DrawsZoAndEeffAboveTheLossesOnOneFrequencyAxis) {
  const LinePlot plot = sweptPlot(60);
  const chart::Chart c = lineChart(plot);
  const chart::ChartLayout l = chart::test::layOut(c);
  chart::test::expectSane(l);
  ASSERT_EQ(l.panels.size(), 2u);
  std::vector<std::string> legend;
  for (const chart::LegendEntry& e : l.legend) legend.push_back(e.text.text);
  EXPECT_EQ(legend,
            (std::vector<std::string>{"Zo", "eeff", "conductor loss alpha_c",
                                      "dielectric loss alpha_d", "alpha = alpha_c + alpha_d"}));

  // The upper panel's axes hold Zo on the left and eeff on the right; the
  // losses start at zero and hold the largest.
  const chart::PanelLayout& line = l.panels[0];
  const chart::PanelLayout& losses = l.panels[1];
  ASSERT_TRUE(line.left && line.right && losses.left);
  EXPECT_FALSE(losses.right);
  const auto [zoLow, zoHigh] =
      std::minmax_element(plot.points.begin(), plot.points.end(),
                          [](const LineAt& a, const LineAt& b) { return a.Zo < b.Zo; });
  EXPECT_LE(line.left->scale.from, zoLow->Zo);
  EXPECT_GE(line.left->scale.to, zoHigh->Zo);
  EXPECT_LE(line.right->scale.from, plot.points.front().eeff);
  EXPECT_GE(line.right->scale.to, plot.points.back().eeff);
  EXPECT_EQ(losses.left->scale.from, 0);
  const double dBPerNeper = 20 / std::log(10.0);
  EXPECT_GE(losses.left->scale.to, *plot.points.back().alpha() * dBPerNeper);
  EXPECT_GT(line.area.height(), losses.area.height());

  // The series are the sweep's values, the losses in dB/m, at the same
  // device x in both panels.
  const chart::Series& alpha = c.panels[1].series[2];
  ASSERT_EQ(alpha.points.size(), plot.points.size());
  for (std::size_t k = 0; k < plot.points.size(); ++k) {
    EXPECT_EQ(c.panels[0].series[0].points[k].y, plot.points[k].Zo);
    EXPECT_EQ(c.panels[0].series[1].points[k].y, plot.points[k].eeff);
    EXPECT_NEAR(*alpha.points[k].y, *plot.points[k].alpha() * dBPerNeper,
                1e-12 * *alpha.points[k].y);
  }
  const auto& zo = line.lines[0].runs[0];
  const auto& total = losses.lines[2].runs[0];
  ASSERT_EQ(zo.size(), total.size());
  for (std::size_t k = 0; k < zo.size(); ++k) EXPECT_DOUBLE_EQ(zo[k].x, total[k].x);
  for (const chart::Tick& t : l.x.ticks) EXPECT_GT(t.label.at.y, losses.area.bottom);
}

TEST(LineChart, AFewPointsAreDotsAndNoneLeaveAMessage) {
  EXPECT_TRUE(lineChart(sweptPlot(12)).panels[1].series[0].dots);
  EXPECT_FALSE(lineChart(sweptPlot(600)).panels[1].series[0].dots);
  const chart::ChartLayout empty =
      chart::test::layOut(lineChart(LinePlot{kLine, LineModel::HammerstadJensen, {}, {}}));
  ASSERT_EQ(empty.panels.size(), 2u);
  ASSERT_TRUE(empty.panels[0].message);
  EXPECT_EQ(empty.panels[0].message->text, "No frequencies to plot");
}

TEST(LineCaption, SaysTheLineTheModelAndWhereTheRangesAreLeft) {
  const LinePlot plot = sweptPlot(300);
  ASSERT_EQ(plot.caption.size(), 3u);
  EXPECT_EQ(plot.caption[0],
            "Substrate: Er = 4.5, h = 1.6 mm, tan \u03B4 = 0.02;  strip: w = 2.9701 mm, t = 35 "
            "\u00B5m, \u03C1 = 1.72e-08 \u03A9 m, roughness 0 \u00B5m");
  EXPECT_NE(plot.caption[1].find("Kirschning-Jansen (1982) and Jansen-Kirschning (1983)"),
            std::string::npos);
  std::size_t outside = 0;
  for (const LineAt& p : plot.points) outside += p.valid ? 0 : 1;
  EXPECT_GT(outside, 0u);
  EXPECT_EQ(plot.caption[2], "300 points from 100 to 30000 MHz, " + std::to_string(outside) +
                                 " of them outside the ranges the papers state (see the warnings)");

  HjLine none = kLine;
  none.options.dispersion = Dispersion::None;
  const std::vector<LineAt> inside = pointsOf(sweepHjLine(none, 100, 1000, 2).points);
  const std::vector<std::string> quiet = lineCaption(none, LineModel::HammerstadJensen, inside);
  EXPECT_NE(quiet[1].find("no dispersion"), std::string::npos);
  EXPECT_EQ(quiet[2], "2 points from 100 to 1000 MHz");
}

// The classic line is the same at every frequency and has no losses: one
// panel of flat Zo and eeff, the panel's own values, and a caption that says
// so.
TEST(LineChart, TheClassicLineIsOnePanelOfItsOwnValues) {
  const LinePlot plot = sweptPlot(20, LineModel::Classic);
  const chart::Chart c = lineChart(plot);
  ASSERT_EQ(c.panels.size(), 1u);
  const MicrostripLine panel = analyzeMicrostrip({kLine.Er, kLine.h, kLine.t, kLine.w});
  for (const chart::Series& s : c.panels[0].series) ASSERT_EQ(s.points.size(), 20u);
  for (std::size_t k = 0; k < 20; ++k) {
    EXPECT_EQ(c.panels[0].series[0].points[k].y, panel.Zo);
    EXPECT_EQ(c.panels[0].series[1].points[k].y, panel.effectivePermittivity);
  }
  chart::test::expectSane(chart::test::layOut(c));
  EXPECT_EQ(plot.caption[0],
            "Substrate: Er = 4.5, h = 1.6 mm;  strip: w = 2.9701 mm, t = 35 \u00B5m");
  EXPECT_NE(plot.caption[1].find("no losses"), std::string::npos);
}

}  // namespace
}  // namespace tunex
