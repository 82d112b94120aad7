// The example resonators under the microstrip panel: opening and closing it
// (Esc) recomputes Zo and sLambda from the line's dimensions, and for every
// example that gives back the record's own values to the last bit, so the
// band does not move.

#include <gtest/gtest.h>

#include "core/band_result.h"
#include "core/example_resonators.h"
#include "core/tuning_solver.h"
#include "display/key_event.h"
#include "display/screen.h"
#include "screens/microstrip_panel.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

constexpr std::uint8_t kEsc = 27;

TEST(ExampleResonatorsPanel, ClosingThePanelKeepsEveryExampleAndItsBandBitForBit) {
  for (const ExampleResonator& example : exampleResonators()) {
    Screen screen(test::consoleFont());
    screen.open();
    screen.setTextRegion(1, 28);
    ResonatorParams p = example.params;
    test::ScriptedKeys keys({KeyEvent::character(kEsc)});
    // LoopEntry: closed without the warning of a w/h outside the equations' range.
    EXPECT_EQ(MicrostripPanel::open(p, screen, keys), NextStep::LoopEntry) << example.name;
    EXPECT_TRUE(test::sameBits(p, example.params)) << example.name;
    BandResult before, after;
    TuningSolver::run(example.params, before);
    TuningSolver::run(p, after);
    EXPECT_EQ(after, before) << example.name;
  }
}

}  // namespace
}  // namespace tunex
