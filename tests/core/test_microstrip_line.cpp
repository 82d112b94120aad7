// The line equations as pure functions: the published edge cases, the zero
// guards reported and not written anywhere, the range the equations are
// stated for, and the electrical-length conversions with their round trips.

#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"
#include "core/microstrip_line.h"

namespace tunex {
namespace {

struct LineCase {
  const char* name;
  MicrostripDimensions d;
  double weff, permittivity, Zo, velocityFactor;  // 0: not checked
  double ZoTolerance;
};

// Er 4.5, h 1.6 mm, t 30 um unless named otherwise.
const LineCase kLines[] = {
    {"narrow, 2h/t correction", {4.5f, 1.6f, 30, 1}, 1.05414, 3.15738, 84.761, 0.562777, 5e-4},
    {"wide", {4.5f, 1.6f, 30, 3}, 3.05414, 3.39830, 49.778, 0.542462, 5e-4},
    {"4 pi w/t correction", {4.5f, 1.6f, 30, 0.2f}, 0.251835, 2.99882, 136.14, 0, 5e-3},
    {"w/h = 1 is narrow", {4.5f, 1.6f, 30, 1.6f}, 0, 0, 69.269, 0, 5e-4},
    {"threshold ratio, 4 pi w/t correction", {4.5f, 1, 30, 0.16f}, 0.209704, 0, 0, 0, 0},
    {"air, zero thickness", {1, 1, 0, 1}, 0, 1, 60 * std::log(8.25), 1, 5e-3},
};

TEST(MicrostripLine, GivesThePublishedValuesOfTheEdgeCases) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.name);
    const MicrostripLine line = analyzeMicrostrip(c.d);
    if (c.weff != 0) {
      EXPECT_NEAR(line.correctedWidth, c.weff, 5e-6);
    }
    if (c.permittivity != 0) {
      EXPECT_NEAR(line.effectivePermittivity, c.permittivity, 1e-5);
    }
    if (c.Zo != 0) {
      EXPECT_NEAR(line.Zo, c.Zo, c.ZoTolerance);
    }
    if (c.velocityFactor != 0) {
      EXPECT_NEAR(line.velocityFactor, c.velocityFactor, 1e-6);
    }
    EXPECT_FLOAT_EQ(line.widthRatio, c.d.w / c.d.h);
  }
}

TEST(MicrostripLine, ReportsTheReplacedZerosAndKeepsNegativeValues) {
  const MicrostripDimensions guarded = guardZeroDimensions({4.5f, 0, 0, 0});
  EXPECT_EQ(guarded.h, 0.0001f);
  EXPECT_EQ(guarded.t, 0.0001f);
  EXPECT_EQ(guarded.w, 0.0001f);
  EXPECT_EQ(guarded.Er, 4.5f);

  const MicrostripDimensions negative = guardZeroDimensions({0, -1, -2, -3});
  EXPECT_EQ(negative.Er, 0) << "Er is never guarded";
  EXPECT_EQ(negative.h, -1);
  EXPECT_EQ(negative.t, -2);
  EXPECT_EQ(negative.w, -3);

  const MicrostripLine line = analyzeMicrostrip({1, 1, 0, 1});
  EXPECT_EQ(line.used.t, 0.0001f);
  EXPECT_EQ(line.used.w, 1);
}

TEST(MicrostripLine, FailsWhereAnEquationLeavesItsDomain) {
  const struct {
    const char* name;
    MicrostripDimensions d;
    FailureCode code;
  } cases[] = {
      {"negative thickness", {4.5f, 1.6f, -30, 1}, FailureCode::InvalidOperation},
      {"negative height", {4.5f, -1.6f, 30, 1}, FailureCode::InvalidOperation},
      {"negative permittivity", {-3, 1.6f, 30, 1}, FailureCode::InvalidOperation},
      {"corrected width below zero", {4.5f, 1.6f, 30, 0}, FailureCode::InvalidOperation},
      {"ratio beyond a single", {4.5f, 1e-30f, 30, 1e30f}, FailureCode::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      analyzeMicrostrip(c.d);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), c.code);
    }
  }
}

TEST(MicrostripLine, CorrectedWidthTurnsNegativeForAStripMuchNarrowerThanItsThickness) {
  // 35 um copper on 0.254 mm: w = 0.2 um widens to less than nothing.
  EXPECT_LT(correctedStripWidth(0.0002f, 0.254f, 35, 0.0002f / 0.254f), 0);
  EXPECT_GT(correctedStripWidth(0.05f, 0.254f, 35, 0.05f / 0.254f), 0.05f);
}

// The ratio of the entered singles, in double: a typed 0.05 is a little
// above 0.05 as a single and counts as inside.
TEST(MicrostripLine, RatioIsValidStrictlyBetweenTheStatedBounds) {
  const struct {
    float w, h;
    bool valid;
  } cases[] = {{0.04999f, 1, false}, {0.0501f, 1, true}, {1, 1, true},         {19.99f, 1, true},
               {20, 1, false},       {3, 0.1f, false},   {0.08f, 1.6f, false}, {0.081f, 1.6f, true},
               {1, -1, false},       {1, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(lineRatioValid(c.w, c.h), c.valid) << c.w << "/" << c.h;
}

TEST(ElectricalLength, IsTheLengthInWavelengthsOnTheLine) {
  // The panel's example: 10 mm of the default line at 144 MHz.
  EXPECT_NEAR(electricalLength(10, 144, 0.562777f), 0.008529, 5e-7);
  EXPECT_EQ(electricalLength(0, 144, 0.5f), 0);
  EXPECT_EQ(electricalLength(10, 0, 0.5f), 0);
  // A quarter wave in air at 1 GHz is 75 mm.
  EXPECT_FLOAT_EQ(electricalLength(75, 1000, 1), 0.25f);
  EXPECT_FLOAT_EQ(physicalLength(0.25, 1000, 1), 75);
  EXPECT_FLOAT_EQ(electricalDegrees(0.25f), 90);
}

TEST(ElectricalLength, PhysicalLengthReadsBackToTheSameElectricalLength) {
  for (float fo : {1.0f, 144.0f, 1000.0f, 5800.0f})
    for (float vf : {0.33f, 0.542462f, 1.0f})
      for (double s : {0.01, 0.25, 1.0 / 3, 7.5}) {
        const float l = physicalLength(s, fo, vf);
        EXPECT_NEAR(electricalLength(l, fo, vf), s, 2e-7 * s) << fo << " " << vf << " " << s;
      }
}

TEST(ElectricalLength, ANewFrequencyRescalesItForTheSameLine) {
  EXPECT_FLOAT_EQ(rescaledElectricalLength(0.25f, 144, 288), 0.5f);
  EXPECT_FLOAT_EQ(rescaledElectricalLength(0.5f, 288, 144), 0.25f);
  EXPECT_EQ(rescaledElectricalLength(0.25f, 144, 0), 0);
  try {
    rescaledElectricalLength(0.25f, 0, 144);
    ADD_FAILURE() << "an old fo of 0 divided";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), FailureCode::DivisionByZero);
  }
  EXPECT_THROW(physicalLength(0.25, 0, 1), Failure);
}

}  // namespace
}  // namespace tunex
