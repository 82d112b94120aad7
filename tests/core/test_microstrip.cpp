#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"
#include "core/microstrip.h"

namespace tunex {
namespace {

// A record with the line's data and other fields that the calculation must
// leave alone.
ResonatorParams line(float Er, float h, float t, float w) {
  ResonatorParams p;
  p.C1 = 1, p.Cv2 = 2, p.Lt = 3, p.sLambda = 0.25f, p.fo = 144, p.l = 40, p.Zo = 100;
  p.Er = Er, p.h = h, p.t = t, p.w = w;
  return p;
}

struct LineCase {
  const char* name;
  float Er, h, t, w;
  float Zo, ZoTolerance;
  float permittivity, velocityFactor;  // 0: not checked
};

const LineCase kLines[] = {
    {"narrow strip, 2h/t correction", 4.5f, 1.6f, 30, 1, 84.761f, 5e-4f, 3.15738f, 0.562777f},
    {"wide strip", 4.5f, 1.6f, 30, 3, 49.778f, 5e-4f, 3.39830f, 0.542462f},
    {"4 pi w/t correction", 4.5f, 1.6f, 30, 0.2f, 136.14f, 5e-3f, 2.99882f, 0},
    {"w/h = 1 takes the narrow equations", 4.5f, 1.6f, 30, 1.6f, 69.269f, 5e-4f, 0, 0},
    {"air", 1, 1.6f, 30, 3, 0, 0, 1, 1},
    {"air, thin narrow strip", 1, 0.5f, 5, 0.05f, 0, 0, 1, 1},
    {"zero thickness", 1, 1, 0, 1, 126.61f, 5e-3f, 1, 1},
};

TEST(Microstrip, GivesImpedancePermittivityAndVelocityFactor) {
  for (const auto& c : kLines) {
    SCOPED_TRACE(c.name);
    ResonatorParams p = line(c.Er, c.h, c.t, c.w);
    const MicrostripResult result = Microstrip(p);
    if (c.Zo != 0) {
      EXPECT_NEAR(p.Zo, c.Zo, c.ZoTolerance);
    }
    if (c.permittivity != 0) {
      EXPECT_NEAR(result.effectivePermittivity, c.permittivity, 1e-5f);
    }
    if (c.velocityFactor != 0) {
      EXPECT_NEAR(result.velocityFactor, c.velocityFactor, 1e-6f);
    }
    EXPECT_NEAR(result.velocityFactor * result.velocityFactor * result.effectivePermittivity, 1,
                1e-6f);
  }
}

TEST(Microstrip, WritesOnlyZoAndTheZeroReplacements) {
  const struct { float h, t, w; } cases[] = {{1, 0, 1}, {0, 30, 1}, {1.6f, 30, 3}};
  for (const auto& c : cases) {
    ResonatorParams p = line(4.5f, c.h, c.t, c.w);
    ResonatorParams expected = p;
    Microstrip(p);
    if (c.h == 0) expected.h = 0.0001f;
    if (c.t == 0) expected.t = 0.0001f;
    if (c.w == 0) expected.w = 0.0001f;
    expected.Zo = p.Zo;
    EXPECT_EQ(p, expected) << c.h << " " << c.t << " " << c.w;
    EXPECT_NE(p.Zo, 100);
  }
}

// Zo of a narrow strip on Er 4.5, h 1 mm for a given corrected width.
double narrowZo(double weff) {
  const double Er = 4.5f, h = 1;
  const double permittivity =
      (Er + 1) / 2 +
      (Er - 1) / 2 * (1 / std::sqrt(1 + 12 * h / weff) + 0.04f * (1 - weff / h) * (1 - weff / h));
  return 60 / std::sqrt(static_cast<float>(permittivity)) * std::log(8 * h / weff + weff / (4 * h));
}

TEST(Microstrip, TheThresholdRatioTakesTheFourPiWOverTCorrection) {
  ResonatorParams p = line(4.5f, 1, 30, 0.16f);
  Microstrip(p);
  // The corrected widths of the two corrections.
  EXPECT_NEAR(p.Zo, narrowZo(0.209704), 1e-3);
  EXPECT_GT(std::fabs(p.Zo - narrowZo(0.209653)), 4e-3);

  // Just above the threshold the 2h/t correction, which gives a width of
  // 0.17 + 0.0302 * (1 + ln 66.67).
  p = line(4.5f, 1, 30, 0.17f);
  Microstrip(p);
  const double weff = 0.17 + 30 * (1 + std::log(2000.0 / 30)) / (3.1416f * 1000);
  EXPECT_NEAR(p.Zo, narrowZo(weff), 1e-3);
}

struct FaultCase {
  const char* name;
  float Er, h, t, w;
  FailureCode code;
};

TEST(Microstrip, ACalculationErrorLeavesZoAndKeepsTheZeroReplacements) {
  const FaultCase cases[] = {
      {"negative thickness", 4.5f, 1.6f, -30, 1, FailureCode::InvalidOperation},
      {"negative height", 4.5f, -1.6f, 30, 1, FailureCode::InvalidOperation},
      {"negative permittivity", -3, 1.6f, 30, 1, FailureCode::InvalidOperation},
      // w becomes 0.0001 mm, and the thickness correction makes the width negative.
      {"zero width under a thick strip", 4.5f, 1.6f, 30, 0, FailureCode::InvalidOperation},
      {"a ratio beyond the single range", 4.5f, 1e-30f, 30, 1e30f, FailureCode::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResonatorParams p = line(c.Er, c.h, c.t, c.w);
    ResonatorParams expected = p;
    if (c.w == 0) expected.w = 0.0001f;
    try {
      Microstrip(p);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), c.code);
    }
    EXPECT_EQ(p, expected);
  }
}

}  // namespace
}  // namespace tunex
