// Both microstrip models behind one interface: each gives its own numbers
// (the classic ones the panel's, bit for bit; the built line's those of its
// evaluation), only the built line has losses and changes with frequency,
// and a width synthesized by either, printed and read back, gives the target
// when analysed by the same model.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/decimal_text.h"
#include "core/line_model.h"
#include "core/microstrip_line.h"

namespace tunex {
namespace {

const HjLine kLines[] = {
    {4.5f, 1.6f, 35, 2.9701f, {0.02, 1.72e-8, 0, Dispersion::KirschningJansen}},
    {3.55f, 0.508f, 17, 0.7f, {0.0027, 1.72e-8, 0.5, Dispersion::HammerstadJensen}},
    {9.8f, 0.635f, 5, 0.05f, {}},  // w/h below 0.1: outside some stated ranges
};

TEST(MicrostripModel, EachModelGivesItsOwnLine) {
  const MicrostripModel& classic = microstripModel(LineModel::Classic);
  const MicrostripModel& built = microstripModel(LineModel::HammerstadJensen);
  EXPECT_FALSE(classic.hasLosses());
  EXPECT_TRUE(built.hasLosses());
  const std::vector<float> freqs = {10, 1000, 20000};
  for (const HjLine& line : kLines) {
    SCOPED_TRACE(line.Er);
    const MicrostripLine panel = analyzeMicrostrip({line.Er, line.h, line.t, line.w});
    for (const LineAt& at : classic.overFrequency(line, freqs)) {
      EXPECT_EQ(at.Zo, panel.Zo);
      EXPECT_EQ(at.eeff, panel.effectivePermittivity);
      EXPECT_EQ(at.valid, lineRatioValid(line.w, line.h));
      EXPECT_FALSE(at.alpha());
    }
    const std::vector<LineAt> over = built.overFrequency(line, freqs);
    ASSERT_EQ(over.size(), freqs.size());
    for (std::size_t k = 0; k < freqs.size(); ++k) {
      const HjLinePoint p = evaluateHjLine(line, freqs[k]);
      EXPECT_EQ(over[k].fMHz, freqs[k]);
      EXPECT_EQ(over[k].Zo, p.Zo);
      EXPECT_EQ(over[k].eeff, p.eeff);
      EXPECT_EQ(over[k].alpha(), p.alphaC + p.alphaD);
      EXPECT_EQ(over[k].valid, p.valid());
    }
    // The dispersion raises eeff with frequency; the classic line has none.
    EXPECT_GT(over.back().eeff, over.front().eeff);
  }
}

TEST(MicrostripModel, ASynthesizedWidthAsPrintedGivesTheTarget) {
  for (const LineModel kind : {LineModel::Classic, LineModel::HammerstadJensen}) {
    const MicrostripModel& model = microstripModel(kind);
    for (const HjLine& line : kLines)
      for (const double target : {25.0, 50.0, 93.0}) {
        SCOPED_TRACE(::testing::Message()
                     << lineModelName(kind) << " Er " << line.Er << " Zo " << target);
        const LineWidth width = model.synthesise(line, 1000, target);
        ASSERT_TRUE(width.reached && width.found);
        const float read = std::strtof(fixedText(width.w, width.decimals).c_str(), nullptr);
        EXPECT_EQ(read, width.w);
        HjLine printed = line;
        printed.w = read;
        const LineAt at = model.analyse(printed, 1000);
        EXPECT_EQ(at.Zo, width.line.Zo);
        EXPECT_NEAR(at.Zo, target, 0.01);
      }
    // A target beyond what the substrate reaches.
    EXPECT_FALSE(model.synthesise(kLines[0], 1000, 1e4).reached);
  }
}

}  // namespace
}  // namespace tunex
