// Cost of drawing the main screen (clear, palette, frame, schematic with its
// flood fills, value fields) and of the reshaping for a screen dump.

#include <benchmark/benchmark.h>

#include "core/resonator_params.h"
#include "display/screen.h"
#include "platform/desktop/psf_file.h"
#include "screens/screen_setup.h"
#include "screens/status_frame.h"
#include "shell/main_screen.h"

namespace tunex {
namespace {

Screen openedScreen() {
  Screen s(loadPsfFont(kDefaultFontPath));
  setUpScreen(s);
  return s;
}

ResonatorParams loadDefaults() {
  ResonatorParams p;
  p.Zo = 100, p.sLambda = 0.25f, p.fo = 144;
  return p;
}

void BM_MainScreenRedraw(benchmark::State& state) {
  Screen s = openedScreen();
  const ResonatorParams p = loadDefaults();
  for (auto _ : state) {
    drawMainScreen(s, p);
    benchmark::DoNotOptimize(s.raster().data());
  }
}
BENCHMARK(BM_MainScreenRedraw)->Unit(benchmark::kMicrosecond);

// Every dump does the same work (the writes and one scroll of the region),
// so repeating it on the same screen measures one F9.
void BM_ScreenDump(benchmark::State& state) {
  Screen s = openedScreen();
  drawMainScreen(s, loadDefaults());
  for (auto _ : state) {
    s.setPalette(0, 0);
    StatusFrame::enterDumpMode(s);
    benchmark::DoNotOptimize(s.raster().data());
  }
}
BENCHMARK(BM_ScreenDump)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tunex
