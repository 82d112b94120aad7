#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/checked_math.h"
#include "core/failure.h"
#include "core/reactance.h"

namespace tunex {
namespace {

// Runs the call and returns the failure code it throws.
template <typename Call>
FailureCode failureOf(Call call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure.code();
  }
  ADD_FAILURE() << "no failure thrown";
  return FailureCode::IllegalFunctionCall;
}

TEST(CheckedMath, EachKindOfArithmeticFaultThrowsItsFailure) {
  EXPECT_EQ(failureOf([] { checkedDivide(1, 0); }), FailureCode::DivisionByZero);
  EXPECT_EQ(failureOf([] { checkedDivide(0, 0); }), FailureCode::DivisionByZero);
  EXPECT_EQ(failureOf([] { checkedLog(0); }), FailureCode::InvalidOperation);
  EXPECT_EQ(failureOf([] { checkedLog(-1); }), FailureCode::InvalidOperation);
  EXPECT_EQ(failureOf([] { checkedSqrt(-1e-30); }), FailureCode::InvalidOperation);
  EXPECT_EQ(failureOf([] { toSingle(3.5e38); }), FailureCode::Overflow);
  EXPECT_EQ(failureOf([] { toSingle(-3.5e38); }), FailureCode::Overflow);
}

TEST(CheckedMath, ValuesInsideTheRangesPassUnchanged) {
  EXPECT_EQ(checkedDivide(1, 4), 0.25);
  EXPECT_EQ(checkedLog(1), 0);
  EXPECT_EQ(checkedSqrt(0), 0);
  EXPECT_EQ(toSingle(FLT_MAX), FLT_MAX);
  // A value too small for a single becomes 0: no failure.
  EXPECT_EQ(toSingle(1e-50), 0.0f);
  EXPECT_EQ(toSingle(0.1), 0.1f);
}

struct BranchCase {
  float f, C, L;
  float X, tolerance;
  float fAfter, CAfter;
};

const BranchCase kBranchCases[] = {
    {100, 10, 100, -96.32f, 0.005f, 100, 10},
    // No capacitor: practically an open branch, and C keeps the replacement.
    {100, 0, 0, -1.5915494e7f, 2, 100, 1e-4f},
    {0, 10, 100, -1.5915494e8f, 20, 1e-4f, 10},
    {0, 0, 5, -1.5915494e13f, 2e6f, 1e-4f, 1e-4f},
    // A pure inductor behind a very large capacitor.
    {144, 1e9f, 100, 90.478f, 0.001f, 144, 1e9f},
    {-100, 10, 100, 96.32f, 0.005f, -100, 10},
};

TEST(BranchReactance, GivesSeriesReactanceAndKeepsTheZeroReplacements) {
  for (const auto& c : kBranchCases) {
    float f = c.f, C = c.C;
    EXPECT_NEAR(branchReactance(f, C, c.L), c.X, c.tolerance) << c.f << " " << c.C << " " << c.L;
    EXPECT_EQ(f, c.fAfter);
    EXPECT_EQ(C, c.CAfter);
  }
}

TEST(BranchReactance, AReactanceBeyondTheSingleRangeIsAnOverflow) {
  float f = 100, C = 1e-38f;
  EXPECT_EQ(failureOf([&] { branchReactance(f, C, 0); }), FailureCode::Overflow);
  f = 1000, C = 10;
  EXPECT_EQ(failureOf([&] { branchReactance(f, C, 3e38f); }), FailureCode::Overflow);
}

TEST(CapacitanceFromReactance, UsesTheShortPi) {
  float f = 100, X = 159.15494f;
  const float C = capacitanceFromReactance(f, X);
  // With the full pi this would be 10.00000.
  EXPECT_NEAR(C, 10.00001f, 2e-6f);
  EXPECT_GT(C, 10.000005f);
}

TEST(CapacitanceFromReactance, ReplacesZeroFrequencyAndReactance) {
  float f = 0, X = 0;
  const float C = capacitanceFromReactance(f, X);
  EXPECT_EQ(f, 0.001f);
  EXPECT_EQ(X, 0.001f);
  EXPECT_NEAR(C, 1.5915508e11f, 1e5f);
  float tinyX = 1e-38f;
  f = 100;
  EXPECT_EQ(failureOf([&] { capacitanceFromReactance(f, tinyX); }), FailureCode::Overflow);
}

struct ReflectionCase {
  float R, X;
  float rho, phi, tolerance;
  float RAfter, XAfter;
};

// All on a 50 ohm line.
const ReflectionCase kReflectionCases[] = {
    // A < 0, so the half turn is added.
    {25, 25, 0.44721f, 2.03444f, 1e-5f, 25, 25},
    // A short circuit, both parts replaced.
    {0, 0, 0.999996f, 3.141586f, 1e-6f, 1e-4f, 1e-4f},
    // A matched load: only X is replaced.
    {50, 0, 1.0e-6f, 1.570795f, 1e-6f, 50, 1e-4f},
    {0, 50, 0.999998f, 1.5707964f, 1e-6f, 1e-4f, 50},
    {100, -50, 0.447214f, -0.463648f, 1e-5f, 100, -50},
};

TEST(ImpedanceToReflection, GivesRhoAndPhiAndKeepsTheZeroReplacements) {
  for (const auto& c : kReflectionCases) {
    float R = c.R, X = c.X;
    const Reflection out = impedanceToReflection(50, R, X);
    EXPECT_NEAR(out.rho, c.rho, c.tolerance) << c.R << " " << c.X;
    EXPECT_NEAR(out.phi, c.phi, c.tolerance) << c.R << " " << c.X;
    EXPECT_EQ(R, c.RAfter);
    EXPECT_EQ(X, c.XAfter);
  }
}

TEST(ImpedanceToReflection, AZeroLineImpedanceIsADivisionByZeroAfterTheReplacements) {
  float R = 0, X = 0;
  EXPECT_EQ(failureOf([&] { impedanceToReflection(0, R, X); }), FailureCode::DivisionByZero);
  EXPECT_EQ(R, 1e-4f);
  EXPECT_EQ(X, 1e-4f);
}

TEST(ReflectionToImpedance, InvertsImpedanceToReflection) {
  const struct {
    float Zo, R, X, tolerance;
  } cases[] = {
      {50, 25, 25, 1e-4f}, {50, 0, 50, 1e-4f}, {75, 10, -200, 1e-3f}, {100, 300, 5, 1e-3f}};
  for (const auto& c : cases) {
    float R = c.R, X = c.X;
    const Reflection g = impedanceToReflection(c.Zo, R, X);
    const Impedance z = reflectionToImpedance(c.Zo, g.rho, g.phi);
    EXPECT_NEAR(z.R, R, c.tolerance) << c.R << " " << c.X;
    EXPECT_NEAR(z.X, X, c.tolerance) << c.R << " " << c.X;
  }
}

TEST(ReflectionToImpedance, AReflectionOfExactlyOneIsADivisionByZero) {
  EXPECT_EQ(failureOf([] { reflectionToImpedance(50, 1, 0); }), FailureCode::DivisionByZero);
  const Impedance open = reflectionToImpedance(50, 1, 3.1415927f);
  EXPECT_NEAR(open.R, 0, 1e-6f);
}

}  // namespace
}  // namespace tunex
