// How long the tuning curve of a 1001-point sweep takes to lay out, and to
// write as a PNG, the same for the microstrip line over 10,000 frequencies,
// and how long the number texts of the batch outputs take.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "core/decimal_text.h"
#include "core/microstrip_hj_run.h"
#include "core/tuning_sweep.h"
#include "plot/cairo/chart_painter.h"
#include "plot/cairo/chart_picture.h"
#include "plot/chart_layout.h"
#include "plot/line_plot.h"
#include "plot/tuning_caption.h"
#include "plot/tuning_plot.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

using test::referenceCircuit;

TuningPlot sweptPlot() {
  const ResonatorParams p = referenceCircuit();
  SweepRange range;
  range.points = 1001;
  range.cvFrom = p.Cv1;
  range.cvTo = p.Cv3;
  range.model = fitJunctionModel({1, 4, 8}, {p.Cv1, p.Cv2, p.Cv3});
  range.voltsFrom = 1;
  range.voltsTo = 8;
  TuningPlot plot;
  plot.byVolts = true;
  sweepTuning(p, range, plot.points);
  const std::array<double, 3> volts = {1, 4, 8};
  for (std::size_t i = 0; i < 3; ++i)
    plot.settings[i] = {volts[i], plot.points[i * 500].resonance.f, true};
  plot.caption = tuningCaption(p, plot);
  return plot;
}

// The layout with the fonts the painter measures with.
void BM_TuningChartLayout1001Points(benchmark::State& state) {
  const TuningPlot plot = sweptPlot();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
  cairo_t* cr = cairo_create(surface);
  const chart::TextWidth width = chart::cairoTextWidth(cr);
  for (auto _ : state) {
    chart::ChartLayout layout = chart::layoutChart(tuningChart(plot), width);
    benchmark::DoNotOptimize(layout.panels.data());
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_TuningChartLayout1001Points)->Unit(benchmark::kMicrosecond);

// Layout, painting, PNG compression and the file.
void BM_TuningPlotPng1001Points(benchmark::State& state) {
  const TuningPlot plot = sweptPlot();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "tunex-bench-plot.png";
  for (auto _ : state) writeTuningPlot(plot, file, paintChartPicture);
  std::filesystem::remove(file);
}
BENCHMARK(BM_TuningPlotPng1001Points)->Unit(benchmark::kMillisecond);

// 50 ohm on 1.6 mm FR-4 from 1 MHz to 6 GHz, as tunex microstrip --plot
// draws it.
void BM_LinePlotPng10000Frequencies(benchmark::State& state) {
  LinePlot plot;
  plot.line = {4.5f, 1.6f, 35, 2.9701f, {0.02, 1.72e-8, 0, Dispersion::KirschningJansen}};
  for (const HjLinePoint& p : sweepHjLine(plot.line, 1, 6000, 10000).points)
    plot.points.push_back(lineAt(p));
  plot.caption = lineCaption(plot.line, plot.model, plot.points);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "tunex-bench-line-plot.png";
  for (auto _ : state) writeLinePlot(plot, file, paintChartPicture);
  std::filesystem::remove(file);
}
BENCHMARK(BM_LinePlotPng10000Frequencies)->Unit(benchmark::kMillisecond);

std::vector<float> someSingles() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> digits(-6, 6);
  std::vector<float> values;
  for (int i = 0; i < 1000; ++i) values.push_back(std::pow(10.0f, digits(random)));
  return values;
}

// One CSV field: the shortest text of a single.
void BM_ShortestTextOfASingle(benchmark::State& state) {
  const std::vector<float> values = someSingles();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(shortestText(values[i++ % values.size()]));
}
BENCHMARK(BM_ShortestTextOfASingle);

// The screen's digits of every value of every step of the Enter run.
void BM_SixteenRoundedDigits(benchmark::State& state) {
  const std::vector<float> values = someSingles();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(roundedDigits(values[i++ % values.size()], 16));
}
BENCHMARK(BM_SixteenRoundedDigits);

}  // namespace
}  // namespace tunex
