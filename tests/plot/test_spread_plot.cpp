// The spread of the band as a figure: each edge's bars count the samples
// whose edge lies in their bin, the nominal edges and the required band
// stand where their frequencies are, the caption gives the yield; and a
// run with no sample that converged is a chart that says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plot/cairo/chart_picture.h"
#include "plot/chart_file.h"
#include "plot/chart_layout.h"
#include "plot/spread_plot.h"
#include "tests/plot/chart_fixture.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

struct SpreadRun {
  ToleranceRequest request;
  ToleranceResult result;
  std::vector<std::array<float, 3>> fres;  // of the samples that converged
};

SpreadRun spreadRun(ResonatorParams nominal) {
  SpreadRun run;
  run.request.nominal = nominal;
  run.request.tolerances = {{"L", 5}, {"Cv", 10}, {"C", 2}};
  run.request.samples = 2000;
  run.request.require = BandRequirement{105, 113};
  run.request.edgeBins = kSpreadPlotBins;
  run.result = runTolerance(run.request, [&run](const SampleRow& row) {
    if (row.converged) run.fres.push_back(row.fres);
  });
  return run;
}

// The samples whose edge lies in [from, to), or in [from, to] for the last bin.
std::int64_t samplesIn(const std::vector<std::array<float, 3>>& fres, bool upper, double from,
                       double to, bool last) {
  std::int64_t n = 0;
  for (const auto& f : fres) {
    const double edge = upper ? std::max(f[0], f[2]) : std::min(f[0], f[2]);
    n += edge >= from && (edge < to || (last && edge <= to)) ? 1 : 0;
  }
  return n;
}

TEST(SpreadChart, EachEdgesBarsCountTheSamplesInTheirBins) {
  const SpreadRun run = spreadRun(test::referenceCircuit());
  ASSERT_TRUE(run.result.edges);
  const chart::Chart c = spreadChart(run.request, run.result);
  ASSERT_EQ(c.panels.size(), 1u);
  const chart::Panel& panel = c.panels[0];
  ASSERT_EQ(panel.histograms.size(), 2u);
  std::size_t widest = 0;
  for (const bool upper : {false, true}) {
    SCOPED_TRACE(upper ? "upper edge" : "lower edge");
    const chart::Histogram& h = panel.histograms[upper ? 1 : 0];
    widest = std::max(widest, h.counts.size());
    double total = 0;
    for (std::size_t i = 0; i < h.counts.size(); ++i) {
      const double from = h.from + static_cast<double>(i) * h.binWidth;
      const bool last = i + 1 == h.counts.size();
      const double to = last ? 1e300 : from + h.binWidth;
      EXPECT_EQ(h.counts[i], static_cast<double>(samplesIn(run.fres, upper, from, to, last)))
          << "bin " << i;
      total += h.counts[i];
    }
    EXPECT_EQ(total, static_cast<double>(run.result.converged));
    EXPECT_EQ(samplesIn(run.fres, upper, -1e300, h.from, false), 0) << "values below the bins";
  }
  // The wider spread has the bins asked for (the last one may hold only its end).
  EXPECT_GE(widest, static_cast<std::size_t>(kSpreadPlotBins));
  EXPECT_LE(widest, static_cast<std::size_t>(kSpreadPlotBins) + 1);

  ASSERT_EQ(panel.lines.size(), 1u);
  ASSERT_EQ(panel.lines[0].lines.size(), 2u);
  EXPECT_EQ(panel.lines[0].lines[0].x, run.result.nominal.band.fres[0]);
  EXPECT_EQ(panel.lines[0].lines[1].x, run.result.nominal.band.fres[2]);
  EXPECT_EQ(panel.lines[0].lines[0].label, "104.32 MHz");
  ASSERT_EQ(panel.shades.size(), 1u);
  EXPECT_EQ(panel.shades[0].from, 105);
  EXPECT_EQ(panel.shades[0].to, 113);

  ASSERT_EQ(c.caption.size(), 4u);
  EXPECT_EQ(c.caption[0],
            "Tolerances: L \u00B15 %, Cv \u00B110 %, C \u00B12 %, uniform;  2000 samples, seed 1");
  // A share of 2000 in per cent has at most two decimals.
  std::string yield = std::to_string(run.result.yield->covered * 100 / 2000.0);
  yield.erase(yield.find_last_not_of('0') + 1);
  if (yield.back() == '.') yield.pop_back();
  EXPECT_TRUE(c.caption[2].starts_with("Yield: " + yield + " % of")) << c.caption[2];
  EXPECT_NE(c.caption[2].find(" % of 2000 samples cover 105 to 113 MHz (95 % interval "),
            std::string::npos)
      << c.caption[2];

  const chart::ChartLayout layout = chart::test::layOut(c);
  chart::test::expectSane(layout);
  EXPECT_FALSE(layout.panels[0].message);
}

// A line of no impedance: every sample divides by zero. The chart has no
// bars, says why, and is still a picture.
TEST(SpreadChart, WithoutASampleThatConvergedTheChartSaysSo) {
  ResonatorParams nominal = test::referenceCircuit();
  nominal.Zo = 0;
  const SpreadRun run = spreadRun(nominal);
  EXPECT_FALSE(run.result.edges);
  const chart::Chart c = spreadChart(run.request, run.result);
  EXPECT_TRUE(c.panels[0].histograms.empty());
  EXPECT_TRUE(c.panels[0].lines.empty());
  const chart::ChartLayout layout = chart::test::layOut(c);
  ASSERT_TRUE(layout.panels[0].message);
  EXPECT_EQ(layout.panels[0].message->text, "No sample converged");
  EXPECT_EQ(c.caption[3].substr(0, 30), "Not converged: 2000 of 2000 sa");

  test::TempDir dir;
  for (const char* name : {"spread.png", "spread.svg"}) {
    writeSpreadPlot(run.request, run.result, dir / name, paintChartPicture);
    EXPECT_GT(std::filesystem::file_size(dir / name), 0u) << name;
  }
}

}  // namespace
}  // namespace tunex
