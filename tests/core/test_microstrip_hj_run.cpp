// The line as it is built, as the command line asks for it: the width for a
// target impedance and the length for an electrical length (round trips of
// the printed values), the whole computation on the record's line, the
// frequency sweep point for point against single evaluations, the
// substrate presets, and the line's losses for the tank.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_hj_run.h"
#include "core/microstrip_synthesis.h"
#include "core/substrate_presets.h"
#include "tests/core/microstrip_hj_reference.h"

namespace tunex {
namespace {

namespace ref = reference;

float readSingle(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc()) << text;
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return value;
}

double relative(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

const double kDecibelsPerNeper = 20 / std::log(10.0);

struct Substrate {
  const char* name;
  float Er, h, t;
};

const Substrate kSubstrates[] = {
    {"FR-4 1.6 mm, 35 um", 4.5f, 1.6f, 35},      {"RO4350B 0.508 mm, 35 um", 3.66f, 0.508f, 35},
    {"alumina 0.635 mm, 5 um", 9.8f, 0.635f, 5}, {"PTFE 0.254 mm, 17 um", 2.2f, 0.254f, 17},
    {"air 1 mm, no thickness", 1, 1, 0},
};

constexpr Dispersion kDispersions[] = {Dispersion::KirschningJansen, Dispersion::HammerstadJensen,
                                       Dispersion::None};

TEST(HjWidthSynthesis, ThePrintedWidthReadBackGivesTheTargetAtTheFrequencyWithinOneHundredthOhm) {
  for (const Substrate& s : kSubstrates)
    for (Dispersion dispersion : kDispersions)
      for (double fMHz : {144.0, 2400.0, 12000.0})
        for (double target : {20.0, 35.0, 50.0, 75.0, 110.0, 150.0}) {
          SCOPED_TRACE(std::string(s.name) + " " + std::string(dispersionName(dispersion)) + " " +
                       std::to_string(fMHz) + " MHz, " + std::to_string(target) + " ohm");
          const HjLine line{s.Er, s.h, s.t, 0, {0, 1.72e-8, 0, dispersion}};
          const HjWidthSynthesis r = synthesizeHjWidth(line, fMHz, target);
          if (r.outcome == HjWidthOutcome::OutOfReach) {
            EXPECT_TRUE(target > r.reach.highestZo || target < r.reach.lowestZo);
            continue;
          }
          EXPECT_GE(r.decimals, 4);
          EXPECT_EQ(readSingle(fixedText(r.w, r.decimals)), r.w);
          HjLine printed = line;
          printed.w = readSingle(fixedText(r.w, r.decimals));
          const HjLinePoint point = evaluateHjLine(printed, fMHz);
          EXPECT_EQ(point.Zo, r.point.Zo) << "the impedance shown is the printed width's";
          EXPECT_NEAR(point.Zo, target, 0.01);
        }
}

TEST(HjWidthSynthesis, TheWidthIsForTheImpedanceAtTheFrequencyWithTheDispersionChosen) {
  // On alumina at 20 GHz the dispersion moves Zo by about 2 %: the widths
  // for 50 ohm differ, and each gives 50 ohm with its own dispersion.
  HjLine line{9.8f, 0.635f, 5, 0, {}};
  const HjWidthSynthesis dispersive = synthesizeHjWidth(line, 20000, 50);
  line.options.dispersion = Dispersion::None;
  const HjWidthSynthesis quasiStatic = synthesizeHjWidth(line, 20000, 50);
  ASSERT_EQ(dispersive.outcome, HjWidthOutcome::Found);
  ASSERT_EQ(quasiStatic.outcome, HjWidthOutcome::Found);
  EXPECT_GT(relative(dispersive.w, quasiStatic.w), 0.01);
  EXPECT_NEAR(dispersive.point.Zo, 50, 0.01);
  EXPECT_GT(std::fabs(dispersive.point.ZoStatic - 50), 0.5);
  EXPECT_NEAR(quasiStatic.point.ZoStatic, 50, 0.01);
}

TEST(HjWidthSynthesis, GivesPozarsQuarterWaveLineOnPtfe) {
  // D. M. Pozar, Microwave Engineering, Example 3.7: 50 ohm and 90 degrees
  // at 2.5 GHz on 1.27 mm, Er 2.20: W = 3.91 mm and l = 2.19 cm by the
  // textbook's approximate formulas, good to about 1 %.
  HjMicrostripRequest request;
  request.Er = 2.2f;
  request.h = 1.27f;
  request.fo = 2500;
  request.targetZo = 50;
  request.targetDegrees = 90;
  const HjMicrostripResult r = runHjMicrostrip(request);
  ASSERT_FALSE(r.outOfReach);
  EXPECT_NEAR(r.w, 3.91, 0.04);
  EXPECT_NEAR(r.l, 21.9, 0.2);
  EXPECT_NEAR(r.Zo, 50, 0.01);
  EXPECT_NEAR(r.degrees, 90, 1e-4);
}

TEST(HjWidthSynthesis, ATargetBeyondTheSubstratesReachGivesTheReach) {
  const HjLine line{4.5f, 1.6f, 35, 0, {}};
  for (double target : {0.1, 400.0, 0.0, -50.0}) {
    const HjWidthSynthesis r = synthesizeHjWidth(line, 1000, target);
    EXPECT_EQ(r.outcome, HjWidthOutcome::OutOfReach);
    EXPECT_EQ(r.w, 0);
    EXPECT_FLOAT_EQ(r.reach.narrowestW, 0.0016f);
    EXPECT_FLOAT_EQ(r.reach.widestW, 1600);
    HjLine end = line;
    end.w = r.reach.narrowestW;
    EXPECT_EQ(r.reach.highestZo, evaluateHjLine(end, 1000).Zo);
    end.w = r.reach.widestW;
    EXPECT_EQ(r.reach.lowestZo, evaluateHjLine(end, 1000).Zo);
  }
}

TEST(HjWidthSynthesis, WhereTheSinglesAreTooCoarseTheNearestWidthIsGiven) {
  // On a substrate of 2.8e-42 mm the widths for high impedances are
  // subnormal singles, 1.4e-45 mm apart: no width comes within 0.01 ohm of
  // 250 ohm, and the nearest is said to be the nearest.
  const HjLine line{4.5f, 2.8e-42f, 0, 0, {}};
  const HjWidthSynthesis r = synthesizeHjWidth(line, 1000, 250);
  ASSERT_EQ(r.outcome, HjWidthOutcome::NearestWidth);
  EXPECT_GT(std::fabs(r.point.Zo - 250), 0.01);
  EXPECT_EQ(readSingle(fixedText(r.w, r.decimals)), r.w);
  for (float neighbour : {std::nextafter(r.w, 0.0f), std::nextafter(r.w, 1.0f)}) {
    HjLine other = line;
    other.w = neighbour;
    EXPECT_GE(std::fabs(evaluateHjLine(other, 1000).Zo - 250), std::fabs(r.point.Zo - 250));
  }
  EXPECT_EQ(synthesizeHjWidth(line, 1000, 50).outcome, HjWidthOutcome::Found);

  HjMicrostripRequest request;
  request.Er = 4.5f;
  request.h = 2.8e-42f;
  request.fo = 1000;
  request.targetZo = 250;
  const HjMicrostripResult run = runHjMicrostrip(request);
  EXPECT_TRUE(run.nearestWidth);
  ASSERT_FALSE(run.warnings.empty());
  EXPECT_NE(run.warnings.back().find("no width that a single holds gives 250 ohm within 0.01 ohm"),
            std::string::npos)
      << run.warnings.back();
}

TEST(HjWidthSynthesis, ASubstrateOutsideTheDomainFails) {
  EXPECT_THROW(synthesizeHjWidth({4.5f, -1.6f, 35, 0, {}}, 1000, 50), Failure);
  EXPECT_THROW(synthesizeHjWidth({4.5f, 1.6f, -35, 0, {}}, 1000, 50), Failure);
  EXPECT_THROW(synthesizeHjWidth({0.5f, 1.6f, 35, 0, {}}, 1000, 50), Failure);
  EXPECT_THROW(synthesizeHjWidth({4.5f, 1.6f, 35, 0, {}}, 0, 50), Failure);
}

TEST(HjLengthSynthesis, ThePrintedLengthReadsBackAndHasTheElectricalLength) {
  // In air a quarter wave at 1 GHz is c / 4 GHz = 74.9481145 mm.
  const HjLengthSynthesis air = synthesizeHjLength(0.25, 1000, 1);
  EXPECT_FLOAT_EQ(air.l, 74.9481145f);
  EXPECT_EQ(readSingle(fixedText(air.l, air.decimals)), air.l);
  EXPECT_NEAR(air.degrees, 90, 1e-5);

  for (double sLambda : {0.01, 0.25, 1.7})
    for (double fMHz : {144.0, 2400.0})
      for (double eeff : {1.9, 3.3, 6.7}) {
        const HjLengthSynthesis r = synthesizeHjLength(sLambda, fMHz, eeff);
        EXPECT_GE(r.decimals, 4);
        EXPECT_EQ(readSingle(fixedText(r.l, r.decimals)), r.l);
        EXPECT_NEAR(r.sLambda, sLambda, 1e-7 * sLambda);
        EXPECT_DOUBLE_EQ(r.sLambda, double{r.l} / 1000 * fMHz * 1e6 * std::sqrt(eeff) / ref::c);
        EXPECT_DOUBLE_EQ(r.degrees, 360 * r.sLambda);
      }
}

HjMicrostripRequest fr4Request() {
  ResonatorParams params;
  params.Er = 4.5f;
  params.h = 1.6f;
  params.t = 35;
  params.w = 3;
  params.l = 25;
  params.fo = 2400;
  return hjRequestFor(params, {0.02, 1.72e-8, 0.5, Dispersion::KirschningJansen});
}

TEST(HjMicrostripRun, GivesTheRecordsLineAtFoInTheRowsUnits) {
  const HjMicrostripRequest request = fr4Request();
  const HjMicrostripResult r = runHjMicrostrip(request);
  const ref::Line x =
      ref::line(4.5, double{1.6f}, 35, 3, 2.4e9, ref::Dispersion::Kj, 0.02, 1.72e-8, 0.5);
  const double tolerance = 1e-11;
  EXPECT_EQ(r.model, "hj");
  EXPECT_FALSE(r.outOfReach);
  EXPECT_EQ(r.w, 3);
  EXPECT_EQ(r.wDecimals, 0);
  EXPECT_EQ(r.l, 25);
  EXPECT_EQ(r.lDecimals, 0);
  EXPECT_LE(relative(r.Zo, x.Zof), tolerance);
  EXPECT_LE(relative(r.eeff, x.eefff), tolerance);
  EXPECT_LE(relative(r.ZoStatic, x.Zo0), tolerance);
  EXPECT_LE(relative(r.eeffStatic, x.eeff0), tolerance);
  EXPECT_LE(relative(r.vf, 1 / std::sqrt(x.eefff)), tolerance);
  EXPECT_DOUBLE_EQ(r.wh, 3 / double{1.6f});
  // 25 mm at 2.4 GHz: lambda0 = 124.9 mm, on the line lambda0 / sqrt(eeff).
  const double sLambda = 25e-3 / (ref::c / 2.4e9 / std::sqrt(x.eefff));
  EXPECT_LE(relative(r.sLambda, sLambda), tolerance);
  EXPECT_LE(relative(r.degrees, 360 * sLambda), tolerance);
  EXPECT_LE(relative(r.alphaCdBPerM, x.alphaC * kDecibelsPerNeper), tolerance);
  EXPECT_LE(relative(r.alphaDdBPerM, x.alphaD * kDecibelsPerNeper), tolerance);
  EXPECT_LE(relative(r.alphadBPerM, (x.alphaC + x.alphaD) * kDecibelsPerNeper), tolerance);
  EXPECT_LE(relative(r.lossDb, (x.alphaC + x.alphaD) * kDecibelsPerNeper * 0.025), tolerance);
  EXPECT_LE(relative(r.skinDepthUm, x.delta * 1e6), tolerance);
  EXPECT_LE(relative(r.qLine, x.Q), tolerance);
  EXPECT_TRUE(r.valid);
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(r.options, request.options);
}

TEST(HjMicrostripRun, SynthesizesTheWidthThenTheLengthOnThatWidth) {
  HjMicrostripRequest request = fr4Request();
  request.targetZo = 75;
  request.targetSLambda = 0.25f;
  request.targetDegrees = 10;  // sLambda wins
  const HjMicrostripResult r = runHjMicrostrip(request);
  ASSERT_FALSE(r.outOfReach);
  EXPECT_GE(r.wDecimals, 4);
  EXPECT_GE(r.lDecimals, 4);
  EXPECT_NEAR(r.Zo, 75, 0.01);
  EXPECT_NEAR(r.sLambda, 0.25, 1e-7);
  EXPECT_NEAR(r.degrees, 90, 1e-5);
  // The length is the quarter wave of the synthesized line, not of the record's.
  HjLine line = hjLineOf(request);
  line.w = r.w;
  const HjLinePoint point = evaluateHjLine(line, 2400);
  EXPECT_EQ(r.eeff, point.eeff);
  EXPECT_NEAR(r.l, 0.25 * ref::c / 2.4e9 / std::sqrt(point.eeff) * 1000, 1e-5);
}

TEST(HjMicrostripRun, ATargetNoWidthReachesIsItsOwnOutcome) {
  HjMicrostripRequest request = fr4Request();
  request.targetZo = 1000;
  const HjMicrostripResult r = runHjMicrostrip(request);
  EXPECT_TRUE(r.outOfReach);
  EXPECT_LT(r.reach.highestZo, 1000);
  EXPECT_GT(r.reach.lowestZo, 0);
  EXPECT_EQ(r.Zo, 0);
}

TEST(HjMicrostripRun, CarriesTheWarningsOfTheRanges) {
  HjMicrostripRequest request = fr4Request();
  request.fo = 10;  // 35 um is less than three skin depths of copper at 10 MHz
  const HjMicrostripResult r = runHjMicrostrip(request);
  EXPECT_FALSE(r.valid);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("3 skin depths"), std::string::npos);
}

TEST(HjSweep, TheFrequenciesRunLinearlyFromFromToToAsSingles) {
  const std::vector<float> f = sweepFrequencies(100, 3000, 30);
  ASSERT_EQ(f.size(), 30u);
  EXPECT_EQ(f.front(), 100);
  EXPECT_EQ(f.back(), 3000);
  for (std::size_t i = 0; i < f.size(); ++i)
    EXPECT_FLOAT_EQ(f[i], static_cast<float>(100 + 100.0 * static_cast<double>(i)));
  const std::vector<float> odd = sweepFrequencies(0.1f, 1e5f, 100000);
  ASSERT_EQ(odd.size(), 100000u);
  EXPECT_EQ(odd.front(), 0.1f);
  EXPECT_EQ(odd.back(), 1e5f);
  for (std::size_t i = 1; i < odd.size(); ++i) ASSERT_LT(odd[i - 1], odd[i]);
}

TEST(HjSweep, EachPointIsTheSingleFrequencyEvaluation) {
  for (Dispersion dispersion : kDispersions) {
    const HjLine line{3.66f, 0.508f, 35, 1.1f, {0.0037, 1.72e-8, 1, dispersion}};
    const HjSweep sweep = sweepHjLine(line, 10, 40000, 257);
    ASSERT_EQ(sweep.points.size(), 257u);
    const std::vector<float> f = sweepFrequencies(10, 40000, 257);
    for (std::size_t i = 0; i < f.size(); ++i) {
      const HjLinePoint& p = sweep.points[i];
      const HjLinePoint single = evaluateHjLine(line, f[i]);
      ASSERT_EQ(p.fMHz, f[i]);
      ASSERT_EQ(p.Zo, single.Zo);
      ASSERT_EQ(p.eeff, single.eeff);
      ASSERT_EQ(p.alphaC, single.alphaC);
      ASSERT_EQ(p.alphaD, single.alphaD);
      ASSERT_EQ(p.q, single.q);
      ASSERT_EQ(p.outOfRange, single.outOfRange);
    }
    // And what the command line prints for the record's line with fo set to
    // the point's frequency.
    HjMicrostripRequest request;
    request.Er = line.Er;
    request.h = line.h;
    request.t = line.t;
    request.w = line.w;
    request.options = line.options;
    for (std::size_t i : {std::size_t{0}, std::size_t{100}, std::size_t{256}}) {
      request.fo = f[i];
      const HjMicrostripResult r = runHjMicrostrip(request);
      EXPECT_EQ(r.Zo, sweep.points[i].Zo);
      EXPECT_EQ(r.eeff, sweep.points[i].eeff);
      EXPECT_EQ(r.alphaCdBPerM, decibels(sweep.points[i].alphaC));
      EXPECT_EQ(r.alphaDdBPerM, decibels(sweep.points[i].alphaD));
      EXPECT_EQ(r.qLine, sweep.points[i].q);
    }
  }
}

TEST(HjSweep, SaysWhereItLeavesTheRanges) {
  // 35 um is three skin depths of copper at 31.6 MHz; h/lambda0 passes 0.1
  // at 59 GHz on 0.508 mm.
  const HjLine line{3.66f, 0.508f, 35, 1.1f, {}};
  const HjSweep sweep = sweepHjLine(line, 10, 70000, 7000);
  EXPECT_FALSE(sweep.valid);
  ASSERT_EQ(sweep.warnings.size(), 2u);
  EXPECT_NE(sweep.warnings[0].find("h/lambda0 lies above 0.1"), std::string::npos);
  EXPECT_NE(sweep.warnings[0].find("(at 590"), std::string::npos) << sweep.warnings[0];
  EXPECT_NE(sweep.warnings[0].find("to 70000 MHz)"), std::string::npos) << sweep.warnings[0];
  EXPECT_NE(sweep.warnings[1].find("3 skin depths"), std::string::npos);
  EXPECT_NE(sweep.warnings[1].find("(at 10 to 30"), std::string::npos) << sweep.warnings[1];
  EXPECT_TRUE(sweepHjLine(line, 100, 40000, 50).valid);
}

// A point whose calculation fails ends the sweep there: the points before
// it are kept, and the failure names it with its frequency.
TEST(HjSweep, AFailureEndsItAtThePointItNames) {
  const HjLine line{3.66f, 0.508f, 35, 1.1f, {}};
  const HjSweep sweep = sweepHjLine(line, 1000, 3e38f, 3);
  ASSERT_TRUE(sweep.failure);
  ASSERT_EQ(sweep.points.size(), 1u);
  EXPECT_EQ(sweep.points[0].Zo, evaluateHjLine(line, 1000).Zo);
  EXPECT_EQ(sweep.failure->context, "microstrip sweep point 2 of 3 (f 1.5e+38 MHz)");
  HjLine flat = line;
  flat.h = 0;
  const HjSweep none = sweepHjLine(flat, 100, 200, 5);
  EXPECT_TRUE(none.points.empty());
  ASSERT_TRUE(none.failure);
  EXPECT_EQ(none.failure->context, "microstrip sweep point 1 of 5 (f 100 MHz)");
  EXPECT_FALSE(sweepHjLine(line, 100, 200, 5).failure);
}

TEST(HjSweep, TakesTwoToAHundredThousandPointsOverAForwardRange) {
  EXPECT_EQ(sweepError(100, 200, 2), std::nullopt);
  EXPECT_EQ(sweepError(0.001f, 1e6f, 100000), std::nullopt);
  for (const auto& [from, to] :
       {std::pair{0.0f, 100.0f}, std::pair{-5.0f, 100.0f}, std::pair{100.0f, 100.0f},
        std::pair{200.0f, 100.0f}, std::pair{100.0f, INFINITY}})
    EXPECT_EQ(sweepError(from, to, 101), "a frequency sweep needs 0 < FROM < TO")
        << from << " " << to;
  EXPECT_EQ(sweepError(100, 200, 1), "a frequency sweep has 2 to 100000 points");
  EXPECT_EQ(sweepError(100, 200, 100001), "a frequency sweep has 2 to 100000 points");
  EXPECT_EQ(sweepError(100, 200, -3), "a frequency sweep has 2 to 100000 points");
}

TEST(SubstratePresets, AreFoundByTheirNamesWithTheFrequencyTheyAreStatedAt) {
  EXPECT_EQ(substrateNames(), "fr4, is370hr, fr408hr, ro4003c, ro4350b, rt5880, alumina96");
  for (const SubstratePreset& preset : substratePresets()) {
    EXPECT_EQ(substrateNamed(preset.name), &preset);
    EXPECT_GE(preset.Er, 2);
    EXPECT_LE(preset.Er, 10);
    EXPECT_GT(preset.tanDelta, 0);
    EXPECT_LT(preset.tanDelta, 0.03);
    EXPECT_TRUE(preset.statedAt == "typical" || preset.statedAt.ends_with(" GHz"))
        << preset.statedAt;
  }
  // Rogers states the design Dk for RO4350B, not the process Dk 3.48.
  const SubstratePreset* ro4350b = substrateNamed("ro4350b");
  ASSERT_NE(ro4350b, nullptr);
  EXPECT_EQ(ro4350b->Er, 3.66f);
  EXPECT_EQ(ro4350b->tanDelta, 0.0037);
  EXPECT_EQ(ro4350b->statedAt, "10 GHz");
  EXPECT_EQ(substrateNamed("FR4"), nullptr);
  EXPECT_EQ(substrateNamed("g10"), nullptr);
  EXPECT_EQ(substrateNamed(""), nullptr);
}

TEST(RecordLineLoss, IsTheConductorAndDielectricLossOfTheRecordsLineInDecibels) {
  ResonatorParams params;
  params.Er = 4.5f;
  params.h = 1.6f;
  params.t = 30;
  params.w = 1;
  params.l = 10;
  params.fo = 144;
  const HjLineOptions options{0.02, 1.72e-8, 0, Dispersion::KirschningJansen};
  const LineLossDb loss = recordLineLoss(params, options);
  const ref::Line x = ref::line(4.5, double{1.6f}, 30, 1, 144e6, ref::Dispersion::Kj, 0.02);
  EXPECT_LE(relative(loss.conductor, x.alphaC * kDecibelsPerNeper * 0.010), 1e-11);
  EXPECT_LE(relative(loss.dielectric, x.alphaD * kDecibelsPerNeper * 0.010), 1e-11);
  // The same line through the command line's computation.
  const HjMicrostripResult r = runHjMicrostrip(hjRequestFor(params, options));
  EXPECT_DOUBLE_EQ(loss.conductor + loss.dielectric, r.lossDb);
  params.h = -1;
  EXPECT_THROW(recordLineLoss(params, options), Failure);
}

}  // namespace
}  // namespace tunex
