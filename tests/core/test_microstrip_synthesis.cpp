// The width for a target impedance and the length for an electrical
// length: round trips of the printed width through the line equations over
// a table of substrates, the step at w/h = 1, the reach of a substrate, and
// a comparison with the published closed-form synthesis.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_line.h"
#include "core/microstrip_synthesis.h"

namespace tunex {
namespace {

float readSingle(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc()) << text;
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return value;
}

struct Substrate {
  const char* name;
  float Er, h, t;
};

const Substrate kSubstrates[] = {
    {"FR-4 1.6 mm, 35 um", 4.5f, 1.6f, 35},         {"FR-4 0.8 mm, 18 um", 4.3f, 0.8f, 18},
    {"PTFE 0.254 mm, 35 um", 2.2f, 0.254f, 35},     {"Rogers 0.508 mm, 35 um", 3.66f, 0.508f, 35},
    {"alumina 0.635 mm, 5 um", 9.8f, 0.635f, 5},    {"air 1 mm, no thickness", 1, 1, 0},
    {"thick strip on thin board", 4.5f, 0.2f, 100},
};

TEST(WidthSynthesis, ThePrintedWidthReadBackGivesTheTargetWithinOneHundredthOhm) {
  for (const Substrate& s : kSubstrates) {
    for (float target : {10.0f, 25.0f, 35.0f, 50.0f, 75.0f, 90.0f, 110.0f, 150.0f}) {
      SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(target) + " ohm");
      const WidthSynthesis r = synthesizeWidth(s.Er, s.h, s.t, target);
      if (r.outcome == WidthOutcome::OutOfReach) {
        EXPECT_TRUE(target > r.reach.highestZo || target < r.reach.lowestZo);
        continue;
      }
      if (r.outcome == WidthOutcome::NearestWidth) {
        // Only inside a step of the equations, and then the nearer side.
        EXPECT_LT(r.jump.wideZo, target);
        EXPECT_GT(r.jump.narrowZo, target);
        continue;
      }
      EXPECT_GE(r.decimals, 4);
      const float printed = readSingle(fixedText(r.w, r.decimals));
      EXPECT_EQ(printed, r.w);
      const MicrostripLine line = analyzeMicrostrip({s.Er, s.h, s.t, printed});
      EXPECT_EQ(line.Zo, r.line.Zo) << "the impedance shown is the printed width's";
      EXPECT_NEAR(line.Zo, target, 0.01);
    }
  }
}

TEST(WidthSynthesis, FiftyOhmOnFr4AgreesWithTheClosedFormSynthesis) {
  // Wheeler's and Hammerstad's closed form for w/h > 2 (thin strip):
  // w/h = 2/pi [B - 1 - ln(2B - 1) + (Er - 1)/(2 Er) (ln(B - 1) + 0.39 - 0.61/Er)],
  // B = 377 pi / (2 Zo sqrt(Er)). It is good to about 1 %.
  const double Er = 4.5, h = 1.6, Zo = 50;
  const double pi = std::acos(-1.0);
  const double B = 377 * pi / (2 * Zo * std::sqrt(Er));
  const double ratio =
      2 / pi *
      (B - 1 - std::log(2 * B - 1) + (Er - 1) / (2 * Er) * (std::log(B - 1) + 0.39 - 0.61 / Er));
  const WidthSynthesis r = synthesizeWidth(4.5f, 1.6f, 0, 50);
  ASSERT_EQ(r.outcome, WidthOutcome::Found);
  EXPECT_NEAR(r.w / (ratio * h), 1, 0.01);
  EXPECT_EQ(r.line.used.t, 0.0001f) << "a zero thickness is replaced as in the panel";
}

TEST(WidthSynthesis, ATargetInTheStepAtWidthEqualHeightGetsTheNearerSide) {
  // Er 4.5, h 1.6, t 30: w = 1.6 mm (w/h = 1, narrow) gives 69.269 ohm; the
  // next single up takes the wide equations and gives 69.053 ohm.
  const WidthSynthesis narrow = synthesizeWidth(4.5f, 1.6f, 30, 69.2f);
  ASSERT_EQ(narrow.outcome, WidthOutcome::NearestWidth);
  EXPECT_TRUE(narrow.jump.betweenEquations);
  EXPECT_NEAR(narrow.jump.narrowZo, 69.269, 1e-3);
  EXPECT_NEAR(narrow.jump.wideZo, 69.053, 1e-3);
  EXPECT_EQ(narrow.w, 1.6f);
  EXPECT_EQ(fixedText(narrow.w, narrow.decimals), "1.6000");
  EXPECT_EQ(narrow.line.Zo, narrow.jump.narrowZo);

  const WidthSynthesis wide = synthesizeWidth(4.5f, 1.6f, 30, 69.1f);
  ASSERT_EQ(wide.outcome, WidthOutcome::NearestWidth);
  EXPECT_GT(wide.w, 1.6f);
  EXPECT_EQ(readSingle(fixedText(wide.w, wide.decimals)), wide.w)
      << "printed with the digits that keep it on the wide side";
  EXPECT_NEAR(wide.line.Zo, 69.053, 1e-3);

  // The two ends of the step themselves are found.
  EXPECT_EQ(synthesizeWidth(4.5f, 1.6f, 30, narrow.jump.narrowZo).outcome, WidthOutcome::Found);
  EXPECT_EQ(synthesizeWidth(4.5f, 1.6f, 30, 69.06f).outcome, WidthOutcome::Found);
}

TEST(WidthSynthesis, ATargetBeyondTheSubstratesReachGivesTheReachableRange) {
  const WidthSynthesis low = synthesizeWidth(4.5f, 1.6f, 35, 0.1f);
  EXPECT_EQ(low.outcome, WidthOutcome::OutOfReach);
  EXPECT_FLOAT_EQ(low.reach.widestW, 1600);
  EXPECT_FLOAT_EQ(low.reach.narrowestW, 0.0016f);
  EXPECT_FALSE(low.reach.limitedByThickness);
  EXPECT_EQ(low.reach.lowestZo, analyzeMicrostrip({4.5f, 1.6f, 35, 1600}).Zo);
  EXPECT_EQ(low.reach.highestZo, analyzeMicrostrip({4.5f, 1.6f, 35, 0.0016f}).Zo);
  EXPECT_EQ(synthesizeWidth(4.5f, 1.6f, 35, 5000).outcome, WidthOutcome::OutOfReach);
  EXPECT_EQ(synthesizeWidth(4.5f, 1.6f, 35, 0).outcome, WidthOutcome::OutOfReach);
  EXPECT_EQ(synthesizeWidth(4.5f, 1.6f, 35, -50).outcome, WidthOutcome::OutOfReach);
}

TEST(WidthSynthesis, TheNarrowEndStopsWhereTheCorrectedWidthTurnsNegative) {
  // On 0.254 mm under 35 um the search's narrowest w/h of 0.001 is undefined.
  const float h = 0.254f, t = 35;
  const WidthSynthesis r = synthesizeWidth(2.2f, h, t, 10000);
  ASSERT_EQ(r.outcome, WidthOutcome::OutOfReach);
  EXPECT_TRUE(r.reach.limitedByThickness);
  const float w = r.reach.narrowestW;
  EXPECT_GT(w, 0.001f * h);
  EXPECT_GT(correctedStripWidth(w, h, t, w / h), 0);
  const float below = std::nextafter(w, 0.0f);
  EXPECT_LE(correctedStripWidth(below, h, t, below / h), 0);
  EXPECT_THROW(analyzeMicrostrip({2.2f, h, t, below}), Failure);
  EXPECT_EQ(r.reach.highestZo, analyzeMicrostrip({2.2f, h, t, w}).Zo);
}

TEST(WidthSynthesis, ANegativeHeightOrThicknessIsACalculationFailure) {
  EXPECT_THROW(synthesizeWidth(4.5f, -1.6f, 35, 50), Failure);
  EXPECT_THROW(synthesizeWidth(4.5f, 1.6f, -35, 50), Failure);
  EXPECT_THROW(synthesizeWidth(4.5f, -1.6f, -35, 50), Failure);
}

TEST(LengthSynthesis, AQuarterWaveIsTheWavelengthOnTheLineOverFour) {
  // In air at 1 GHz: 75 mm.
  const LengthSynthesis air = synthesizeLength(0.25, 1000, 1);
  EXPECT_EQ(fixedText(air.l, air.decimals), "75.0000");
  EXPECT_EQ(air.sLambda, 0.25f);
  EXPECT_EQ(air.degrees, 90);

  const MicrostripLine line = synthesizeWidth(4.5f, 1.6f, 35, 50).line;
  const LengthSynthesis quarter = synthesizeLength(90.0 / 360, 1000, line.velocityFactor);
  EXPECT_NEAR(quarter.l, 75 * line.velocityFactor, 1e-4);
  EXPECT_GE(quarter.decimals, 4);
  EXPECT_EQ(readSingle(fixedText(quarter.l, quarter.decimals)), quarter.l);
  EXPECT_NEAR(quarter.degrees, 90, 1e-4);
  EXPECT_EQ(quarter.sLambda, electricalLength(quarter.l, 1000, line.velocityFactor));
}

TEST(LengthSynthesis, AZeroFrequencyIsADivisionByZero) {
  try {
    synthesizeLength(0.25, 0, 0.5f);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), FailureCode::DivisionByZero);
  }
}

}  // namespace
}  // namespace tunex
