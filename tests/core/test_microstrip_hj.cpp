// The line as it is built, at one frequency: against an independent
// transcription of the papers (microstrip_hj_reference.h) over a table of
// substrates, widths, thicknesses, frequencies and the three dispersions;
// against published values and limits; every convention the papers leave
// open pinned by a case that tells it from the other choice; the ranges the
// papers state; and the failures outside the model's domain.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/failure.h"
#include "core/microstrip_hj.h"
#include "core/microstrip_line.h"
#include "tests/core/microstrip_hj_reference.h"

namespace tunex {
namespace {

namespace ref = reference;

ref::Dispersion referenceOf(Dispersion d) {
  switch (d) {
    case Dispersion::KirschningJansen: return ref::Dispersion::Kj;
    case Dispersion::HammerstadJensen: return ref::Dispersion::Hj;
    case Dispersion::None: return ref::Dispersion::None;
  }
  return ref::Dispersion::None;
}

ref::Line referenceFor(const HjLine& line, double fMHz, ref::Conventions conventions = {}) {
  return ref::line(line.Er, line.h, line.t, line.w, fMHz * 1e6,
                   referenceOf(line.options.dispersion), line.options.tanDelta, line.options.rho,
                   line.options.roughness, conventions);
}

double relative(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// The reference takes the published impedance of vacuum, which lies 3e-12
// from mu0 c0 that the program forms: the two agree to this, relative.
constexpr double kAgreement = 1e-11;

void expectAgreesWithReference(const HjLine& line, double fMHz, double tolerance) {
  const HjLinePoint p = evaluateHjLine(line, fMHz);
  const ref::Line r = referenceFor(line, fMHz);
  EXPECT_LE(relative(p.ZoStatic, r.Zo0), tolerance) << p.ZoStatic << " " << r.Zo0;
  EXPECT_LE(relative(p.eeffStatic, r.eeff0), tolerance) << p.eeffStatic << " " << r.eeff0;
  EXPECT_LE(relative(p.Zo, r.Zof), tolerance) << p.Zo << " " << r.Zof;
  EXPECT_LE(relative(p.eeff, r.eefff), tolerance) << p.eeff << " " << r.eefff;
  EXPECT_LE(relative(p.skinDepth, r.delta), tolerance);
  EXPECT_LE(relative(p.alphaC, r.alphaC), tolerance) << p.alphaC << " " << r.alphaC;
  if (r.alphaD == 0) {
    EXPECT_EQ(p.alphaD, 0);
  } else {
    EXPECT_LE(relative(p.alphaD, r.alphaD), tolerance) << p.alphaD << " " << r.alphaD;
  }
  EXPECT_LE(relative(p.q, r.Q), tolerance) << p.q << " " << r.Q;
}

constexpr Dispersion kDispersions[] = {Dispersion::KirschningJansen, Dispersion::HammerstadJensen,
                                       Dispersion::None};

TEST(HjLine, AgreesWithTheTranscribedPapersOverSubstratesWidthsThicknessesAndFrequencies) {
  const float h = 0.8f;
  for (Dispersion dispersion : kDispersions)
    for (float Er : {1.0f, 1.5f, 2.2f, 4.5f, 9.8f, 12.9f})
      for (double ratio : {0.05, 0.3, 1.0, 3.0, 10.0, 50.0})
        for (double thickness : {0.0, 0.005, 0.05})
          for (double fMHz : {1.0, 1000.0, 10000.0, 40000.0}) {
            const HjLine line{Er,
                              h,
                              static_cast<float>(thickness * h * 1000),
                              static_cast<float>(ratio * h),
                              {0.004, 2.44e-8, 1.5, dispersion}};
            SCOPED_TRACE(std::string(dispersionName(dispersion)) + " Er " + std::to_string(Er) +
                         " w/h " + std::to_string(ratio) + " t/h " + std::to_string(thickness) +
                         " " + std::to_string(fMHz) + " MHz");
            expectAgreesWithReference(line, fMHz, kAgreement);
          }
}

TEST(HjLine, GivesPozarsFiftyOhmLineOnPtfe) {
  // D. M. Pozar, Microwave Engineering, Example 3.7: 50 ohm on 1.27 mm,
  // Er 2.20, has W/d = 3.081 (W = 3.91 mm) and eeff = 1.87 by the textbook's
  // approximate formulas, good to about 1 %.
  const float h = 1.27f;
  const HjLinePoint p =
      evaluateHjLine({2.2f, h, 0, 3.081f * h, {0, 1.72e-8, 0, Dispersion::None}}, 2500);
  EXPECT_NEAR(p.ZoStatic, 50, 0.5);
  EXPECT_NEAR(p.eeffStatic, 1.87, 0.02);
}

TEST(HjLine, GivesTheSkinDepthAndSurfaceResistanceOfCopper) {
  // Copper: delta = 0.0661 / sqrt(f) m (S. Ramo, J. R. Whinnery, T. Van Duzer,
  // Fields and Waves in Communication Electronics, table of skin depths), and
  // Rs = 0.026 ohm at 10 GHz (Pozar, Example 3.7 in its later editions).
  EXPECT_NEAR(hj::skinDepth(1e9, 1.72e-8), 0.0661 / std::sqrt(1e9), 0.005 * 2.09e-6);
  EXPECT_NEAR(hj::surfaceResistance(10e9, 1.72e-8), 0.026, 0.0002);
  // Rs = rho / delta, the two forms of one quantity.
  for (double f : {1e6, 1e9, 1e11})
    EXPECT_NEAR(hj::surfaceResistance(f, 1.72e-8) * hj::skinDepth(f, 1.72e-8), 1.72e-8, 1e-22);
}

TEST(HjLine, AgreesWithHammerstadsNineteenSeventyFiveEquationsWithinTheirOnePercent) {
  // The classic line equations (E. O. Hammerstad 1975), which the 1980 paper
  // refines, are stated to about 1 % for 0.05 < w/h < 20; with no thickness.
  for (float Er : {1.0f, 2.2f, 3.66f, 4.5f, 9.8f, 12.9f})
    for (float ratio : {0.06f, 0.2f, 0.5f, 1.0f, 1.1f, 2.0f, 5.0f, 10.0f, 19.0f}) {
      SCOPED_TRACE(std::to_string(Er) + " " + std::to_string(ratio));
      const MicrostripLine classic = analyzeMicrostrip({Er, 1, 0, ratio});
      const HjLinePoint p = evaluateHjLine({Er, 1, 0, ratio, {}}, 100);
      EXPECT_LE(relative(classic.Zo, p.ZoStatic), 0.01);
      EXPECT_LE(relative(classic.effectivePermittivity, p.eeffStatic), 0.01);
    }
}

TEST(HjLine, TheAirLineTakesTheWireAndParallelPlateLimits) {
  // A narrow strip is a round wire of radius W/4 at height h, (eta0 / 2 pi)
  // ln(8h/W); a wide one two parallel plates, eta0 h / W (H. A. Wheeler,
  // "Transmission-Line Properties of Parallel Strips Separated by a
  // Dielectric Sheet", IEEE Trans. MTT 13, 1965).
  EXPECT_NEAR(hj::airLineImpedance(0.001), ref::eta / (2 * ref::pi) * std::log(8000), 1e-4);
  EXPECT_NEAR(hj::airLineImpedance(1e5) * 1e5 / ref::eta, 1, 1e-3);
  // And a line filled with one dielectric: eeff -> Er as the strip widens.
  EXPECT_NEAR(hj::zeroThicknessPermittivity(1e4, 9.8), 9.8, 0.01);
  // The dispersion takes eeff(f) up to Er.
  const HjLinePoint high = evaluateHjLine({9.8f, 1, 0, 1, {}}, 1e6);
  EXPECT_NEAR(high.eeff, 9.8, 0.01);
  double previous = 0;
  for (double f : {0.001, 1000.0, 5000.0, 20000.0, 60000.0}) {
    const double eeff = evaluateHjLine({9.8f, 1, 0, 1, {}}, f).eeff;
    EXPECT_GT(eeff, previous);
    previous = eeff;
  }
}

TEST(HjLine, AStripFarThickerThanItsSubstrateStillMovesSmoothlyWithItsWidth) {
  // t/h = 1.4e14: the logarithm of eq. 6 is of 1 + 1e-13, which 1 + x in
  // double would keep to three digits only, so that Zo would stand still
  // and then jump by hundredths of an ohm as the strip widens.
  HjLine line{9.8f, 3.5e-17f, 5, 0, {}};
  double previous = 0, largestStep = 0;
  for (int k = 0; k <= 10000; ++k) {
    line.w = static_cast<float>(1.158e-17 * (1 + k * 1e-6));
    const double Zo = evaluateHjLine(line, 100).Zo;
    if (k > 0) largestStep = std::max(largestStep, std::fabs(Zo - previous));
    previous = Zo;
  }
  EXPECT_LT(largestStep, 1e-4);
}

TEST(HjLine, TheRoughnessFactorRunsFromOneToTwo) {
  // Hammerstad and Bekkadal: Kr = 1 for a smooth conductor, 2 for one much
  // rougher than the skin depth, 1 + (2/pi) atan(1.4) with the two equal.
  EXPECT_EQ(hj::roughnessFactor(0, 1e-6), 1);
  EXPECT_NEAR(hj::roughnessFactor(1e-6, 1e-6), 1 + 2 / ref::pi * std::atan(1.4), 1e-15);
  EXPECT_NEAR(hj::roughnessFactor(1e-3, 1e-6), 2, 1e-6);
}

// --- The conventions the papers leave open, each with a case that tells
// the choice taken from the other.

TEST(HjLineConvention, TheDispersionTakesThePhysicalWidthOverH) {
  // Alumina with a thick strip at 20 GHz: Wr/h differs from W/h by 3 %.
  const HjLine line{9.8f, 0.635f, 18, 0.6f, {}};
  const HjLinePoint p = evaluateHjLine(line, 20000);
  const ref::Line taken = referenceFor(line, 20000);
  const ref::Line other = referenceFor(line, 20000, {.dispersionWithCorrectedWidth = true});
  EXPECT_LE(relative(p.eeff, taken.eefff), kAgreement);
  EXPECT_LE(relative(p.Zo, taken.Zof), kAgreement);
  EXPECT_GT(relative(taken.eefff, other.eefff), 1e-4);
  EXPECT_GT(relative(taken.Zof, other.Zof), 1e-4);
}

TEST(HjLineConvention, TheLossesTakeTheQuasiStaticLine) {
  HjLine line{9.8f, 0.635f, 5, 0.6f, {}};
  line.options.tanDelta = 0.001;
  const HjLinePoint p = evaluateHjLine(line, 30000);
  const ref::Line taken = referenceFor(line, 30000);
  const ref::Line other = referenceFor(line, 30000, {.lossesWithDispersiveLine = true});
  EXPECT_LE(relative(p.alphaC, taken.alphaC), kAgreement);
  EXPECT_LE(relative(p.alphaD, taken.alphaD), kAgreement);
  EXPECT_GT(relative(taken.alphaC, other.alphaC), 1e-3);
  EXPECT_GT(relative(taken.alphaD, other.alphaD), 1e-3);
  // The physical width W, not the corrected one, divides.
  const double Ki = hj::currentDistributionFactor(p.ZoStatic);
  const double Rs = hj::surfaceResistance(30e9, line.options.rho);
  EXPECT_DOUBLE_EQ(p.alphaC, Rs * Ki / (p.ZoStatic * (double{0.6f} * 1e-3)));
}

TEST(HjLineConvention, TheCurrentDistributionFactorTakesTheLinesImpedance) {
  // A 50 ohm line on FR-4: Ki of the air line's Z01(u1) would give a sixth
  // less conductor loss (and up to 38 % less on other lines).
  const HjLine line{4.5f, 1.6f, 35, 3, {}};
  const HjLinePoint p = evaluateHjLine(line, 1000);
  const ref::Line taken = referenceFor(line, 1000);
  const ref::Line other = referenceFor(line, 1000, {.kiWithAirLineImpedance = true});
  EXPECT_LE(relative(p.alphaC, taken.alphaC), kAgreement);
  EXPECT_GT(relative(taken.alphaC, other.alphaC), 0.15);
  EXPECT_LE(
      relative(hj::currentDistributionFactor(50), std::exp(-1.2 * std::pow(50 / ref::eta, 0.7))),
      kAgreement);
}

TEST(HjLineConvention, TheThicknessEntersThroughEquationsSixToNineOnly) {
  // No thickness: no correction at all, eqs. 1 to 5 at W/h itself.
  const HjLinePoint bare = evaluateHjLine({4.5f, 1.6f, 0, 3, {}}, 100);
  const double u = 3.0 / double{1.6f};
  EXPECT_LE(relative(bare.eeffStatic, ref::permittivity(u, 4.5)), kAgreement);
  EXPECT_LE(relative(bare.ZoStatic, ref::airImpedance(u) / std::sqrt(ref::permittivity(u, 4.5))),
            kAgreement);
  // A thickness widens the strip by eqs. 6 and 7 and nothing else.
  const HjLinePoint thick = evaluateHjLine({4.5f, 1.6f, 70, 3, {}}, 100);
  const ref::Line r = ref::line(4.5, double{1.6f}, 70, 3, 1e8, ref::Dispersion::Kj);
  EXPECT_LE(relative(thick.eeffStatic, r.eeff0), kAgreement);
  EXPECT_LE(relative(thick.ZoStatic, r.Zo0), kAgreement);
  EXPECT_LT(thick.ZoStatic, bare.ZoStatic);
}

TEST(HjLineConvention, TheNormalisedFrequencyIsInGhzMm) {
  // The 1982 paper writes P(f) for fn in GHz cm; f h = 10 GHz mm is 1 GHz cm.
  const double u = 1.2, Er = 6;
  const double fnCm = 1.0;
  const double P1 = 0.27488 + (0.6315 + 0.525 / std::pow(1 + 0.157 * fnCm, 20)) * u -
                    0.065683 * std::exp(-8.7513 * u);
  const double P2 = 0.33622 * (1 - std::exp(-0.03442 * Er));
  const double P3 = 0.0363 * std::exp(-4.6 * u) * (1 - std::exp(-std::pow(fnCm / 3.87, 4.97)));
  const double P4 = 1 + 2.751 * (1 - std::exp(-std::pow(Er / 15.916, 8)));
  const double P = P1 * P2 * std::pow((0.1844 + P3 * P4) * 10 * fnCm, 1.5763);
  EXPECT_NEAR(hj::kjDispersion(u, Er, 10), P, 1e-14 * P);
}

TEST(HjLineConvention, AirTakesTheLimitsAndIsNoFailure) {
  for (Dispersion dispersion : kDispersions) {
    SCOPED_TRACE(std::string(dispersionName(dispersion)));
    const HjLine line{1, 1, 35, 1, {0.02, 1.72e-8, 0, dispersion}};
    const HjLinePoint p = evaluateHjLine(line, 10000);
    EXPECT_EQ(p.eeffStatic, 1);
    EXPECT_EQ(p.eeff, 1);
    EXPECT_EQ(p.Zo, p.ZoStatic);
    EXPECT_EQ(p.alphaD, 0) << "air has no dielectric loss, whatever tan delta says";
    EXPECT_GT(p.alphaC, 0);
  }
  // Just above air the quotients are still well defined and near the limits.
  const HjLinePoint near =
      evaluateHjLine({1.0001f, 1, 35, 1, {0, 1.72e-8, 0, Dispersion::HammerstadJensen}}, 10000);
  EXPECT_NEAR(near.Zo, near.ZoStatic, 1e-5 * near.ZoStatic);
}

// --- The ranges the papers state.

TEST(HjLineRanges, MarkEachRangeOnlyWhereItsEquationsAreInUse) {
  const struct {
    const char* name;
    HjLine line;
    double fMHz;
    std::vector<HjRange> expected;
  } cases[] = {
      {"inside every range", {4.5f, 1.6f, 35, 3, {}}, 1000, {}},
      {"w/h 0.05: inside the quasi-static range only",
       {4.5f, 1, 35, 0.05f, {}},
       1000,
       {HjRange::KjWidth, HjRange::JkWidth}},
      {"w/h 0.05 without dispersion",
       {4.5f, 1, 35, 0.05f, {0, 1.72e-8, 0, Dispersion::None}},
       1000,
       {}},
      {"w/h 0.005",
       {4.5f, 1, 35, 0.005f, {0, 1.72e-8, 0, Dispersion::HammerstadJensen}},
       1000,
       {HjRange::StaticWidth}},
      {"w/h 20: beyond the impedance's dispersion",
       {4.5f, 1, 35, 20, {}},
       1000,
       {HjRange::JkWidth}},
      {"w/h 200",
       {4.5f, 1, 35, 200, {}},
       1000,
       {HjRange::StaticWidth, HjRange::KjWidth, HjRange::JkWidth}},
      {"Er 19", {19, 1, 35, 1, {}}, 1000, {HjRange::JkPermittivity}},
      {"Er 25", {25, 1, 35, 1, {}}, 1000, {HjRange::KjPermittivity, HjRange::JkPermittivity}},
      {"Er 130 without dispersion",
       {130, 1, 35, 1, {0, 1.72e-8, 0, Dispersion::None}},
       1000,
       {HjRange::StaticPermittivity}},
      {"h/lambda0 0.117", {4.5f, 5, 35, 5, {}}, 7000, {HjRange::JkFrequency}},
      {"h/lambda0 0.15", {4.5f, 5, 35, 5, {}}, 9000, {HjRange::KjFrequency, HjRange::JkFrequency}},
      {"h/lambda0 0.15 with the 1980 dispersion",
       {4.5f, 5, 35, 5, {0, 1.72e-8, 0, Dispersion::HammerstadJensen}},
       9000,
       {}},
      {"18 um at 10 MHz: 3 skin depths are 62 um",
       {4.5f, 1.6f, 18, 3, {}},
       10,
       {HjRange::ThinStrip}},
      {"no thickness", {4.5f, 1.6f, 0, 3, {}}, 1000, {HjRange::ThinStrip}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HjLinePoint p = evaluateHjLine(c.line, c.fMHz);
    HjRanges expected;
    for (HjRange r : c.expected) expected.mark(r);
    EXPECT_EQ(p.outOfRange, expected);
    EXPECT_EQ(p.valid(), c.expected.empty());
    EXPECT_EQ(rangeWarnings(c.line, p).size(), c.expected.size());
  }
}

TEST(HjLineRanges, TheWarningsSayWhatLiesOutsideAndWhere) {
  const HjLine line{4.5f, 5, 18, 0.05f, {}};
  const std::vector<std::string> warnings = rangeWarnings(line, evaluateHjLine(line, 10));
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0],
            "w/h = 0.01 lies outside 0.1 <= w/h <= 100, where the Kirschning-Jansen (1982) "
            "dispersion of eeff is stated to hold");
  EXPECT_EQ(warnings[1],
            "w/h = 0.01 lies outside 0.1 <= w/h <= 10, where the Jansen-Kirschning (1983) "
            "dispersion of Zo is stated to hold");
  EXPECT_NE(warnings[2].find("t = 18 um is less than 3 skin depths"), std::string::npos);
  EXPECT_NE(warnings[2].find("(3 skin depths = 62.6"), std::string::npos) << warnings[2];
  EXPECT_NE(warnings[2].find("at 10 MHz)"), std::string::npos);
}

// --- Failures and bad values.

TEST(HjLineFailure, ALineOutsideTheModelsDomainSaysWhatAndWhich) {
  const struct {
    HjLine line;
    double fMHz;
    FailureCode code;
    const char* operation;
    const char* input;
  } cases[] = {
      {{4.5f, 0, 35, 1, {}}, 100, FailureCode::DivisionByZero, "division by zero", "h = 0 mm"},
      {{4.5f, -1, 35, 1, {}},
       100,
       FailureCode::InvalidOperation,
       "a substrate of negative height",
       "h = -1 mm"},
      {{4.5f, 1.6f, 35, 0, {}}, 100, FailureCode::DivisionByZero, "division by zero", "w = 0 mm"},
      {{4.5f, 1.6f, 35, -2, {}},
       100,
       FailureCode::InvalidOperation,
       "a strip of negative width",
       "w = -2 mm"},
      {{4.5f, -1.6f, 35, -2, {}},
       100,
       FailureCode::InvalidOperation,
       "a substrate of negative height",
       "h = -1.6 mm"},
      {{4.5f, 1.6f, -35, 1, {}},
       100,
       FailureCode::InvalidOperation,
       "a strip of negative thickness",
       "t = -35 um"},
      {{0.5f, 1.6f, 0, 1, {}},
       100,
       FailureCode::InvalidOperation,
       "a relative permittivity below 1",
       "Er = 0.5"},
      {{4.5f, 1.6f, 35, 1, {}}, 0, FailureCode::DivisionByZero, "division by zero", "fo = 0 MHz"},
      {{4.5f, 1.6f, 35, 1, {}},
       -144,
       FailureCode::InvalidOperation,
       "a negative frequency",
       "fo = -144 MHz"},
      {{4.5f, 1.6f, 35, 1, {-0.1, 1.72e-8, 0, Dispersion::None}},
       100,
       FailureCode::IllegalFunctionCall,
       "a loss tangent below 0",
       "tan delta = -0.1"},
      {{4.5f, 1.6f, 35, 1, {0, 0, 0, Dispersion::None}},
       100,
       FailureCode::IllegalFunctionCall,
       "a conductor resistivity of zero or below",
       "rho = 0 ohm m"},
      {{4.5f, 1.6f, 35, 1, {0, 1.72e-8, -1, Dispersion::None}},
       100,
       FailureCode::IllegalFunctionCall,
       "a roughness below 0",
       "roughness = -1 um"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(outOfDomainInput(c.line, c.fMHz), c.input);
    try {
      evaluateHjLine(c.line, c.fMHz);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), c.code);
      EXPECT_STREQ(failure.operation(), c.operation);
    }
  }
  EXPECT_EQ(outOfDomainInput({4.5f, 1.6f, 35, 1, {}}, 100), "");
}

TEST(HjLineFailure, TheImpedanceDispersionHasNoValueWhereItsQuotientTurnsNegative) {
  // Jansen-Kirschning's R14 changes sign for an eeff near 1.02: on Er 1.03
  // at 5 GHz mm, w/h = 1.4, R13/R14 is negative and its power has no value.
  // The 1980 dispersion and none have no such point.
  const HjLine line{1.03f, 1, 0, 1.4f, {}};
  try {
    evaluateHjLine(line, 5000);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), FailureCode::InvalidOperation);
    EXPECT_STREQ(failure.operation(), "a power of a negative number");
  }
  for (Dispersion other : {Dispersion::HammerstadJensen, Dispersion::None}) {
    HjLine alternative = line;
    alternative.options.dispersion = other;
    EXPECT_NO_THROW(evaluateHjLine(alternative, 5000));
  }
}

TEST(HjLineFailure, AResultBeyondADoubleIsAnOverflow) {
  try {
    evaluateHjLine({4.5f, 1e-38f, 35, 3e38f, {}}, 100);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), FailureCode::Overflow);
  }
}

TEST(HjLineOptions, BadValuesGetOneLineEach) {
  EXPECT_EQ(optionsError({}), std::nullopt);
  EXPECT_EQ(optionsError({0, 1.72e-8, 0, Dispersion::None}), std::nullopt);
  EXPECT_EQ(optionsError({-0.01, 1.72e-8, 0, Dispersion::None}),
            "the loss tangent must be 0 or more (tan delta = -0.01)");
  EXPECT_EQ(optionsError({0, 0, 0, Dispersion::None}),
            "the conductor's resistivity must be more than 0 (rho = 0 ohm m)");
  EXPECT_EQ(optionsError({0, -1e-8, 0, Dispersion::None}),
            "the conductor's resistivity must be more than 0 (rho = -1e-08 ohm m)");
  EXPECT_EQ(optionsError({0, 1.72e-8, -2, Dispersion::None}),
            "the roughness must be 0 or more (-2 um)");
  EXPECT_NE(optionsError({std::nan(""), 1.72e-8, 0, Dispersion::None}), std::nullopt);
}

TEST(HjLineOptions, DispersionsGoByTheirNames) {
  for (Dispersion d : kDispersions) EXPECT_EQ(dispersionNamed(dispersionName(d)), d);
  EXPECT_EQ(dispersionNamed("kj"), Dispersion::KirschningJansen);
  EXPECT_EQ(dispersionNamed("KJ"), std::nullopt);
  EXPECT_EQ(dispersionNamed("wheeler"), std::nullopt);
  EXPECT_EQ(dispersionNames(), "kj, hj, none");
}

}  // namespace
}  // namespace tunex
