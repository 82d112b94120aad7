// The spread of the band under tolerances: the counter-based generator
// against its published answers, the draws' bounds and distributions, each
// sample row against the Enter run of its values, the statistics and the
// yield against the rows, the same results on one thread and on many, and
// the requests that cannot run.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/counter_random.h"
#include "core/example_resonators.h"
#include "core/failure.h"
#include "core/microstrip.h"
#include "core/param_fields.h"
#include "core/run_stop.h"
#include "core/tolerance_spread.h"
#include "core/tuning_solver.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

using test::referenceCircuit;

TEST(CounterRandom, Philox4x32TenGivesRandom123sKnownAnswers) {
  // Random123, tests/kat_vectors: counter, key, output.
  struct Case {
    PhiloxCounter counter;
    PhiloxKey key;
    PhiloxCounter output;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0}, {0x6627e8d5, 0xe169c58d, 0xbc57ac4c, 0x9b00dbd8}},
      {{0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
       {0xffffffff, 0xffffffff},
       {0x408f276d, 0x41c83b0e, 0xa20bc7c6, 0x6d5451fd}},
      {{0x243f6a88, 0x85a308d3, 0x13198a2e, 0x03707344},
       {0xa4093822, 0x299f31d0},
       {0xd16cfe09, 0x94fdcceb, 0x5001e420, 0x24126ea1}},
  };
  for (const Case& c : cases) EXPECT_EQ(philox4x32(c.counter, c.key), c.output);
}

TEST(CounterRandom, UniformNumbersSpanZeroToOneWithoutOne) {
  const auto lowest = uniformPair({0, 0, 0, 0});
  EXPECT_EQ(lowest[0], 0.0);
  const auto highest = uniformPair({0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff});
  EXPECT_LT(highest[0], 1.0);
  EXPECT_EQ(highest[0], 1.0 - 0x1p-53);
}

// The largest distance between the empirical distribution of values and
// cdf (Kolmogorov and Smirnov's statistic).
template <typename Cdf>
double ksDistance(std::vector<double> values, Cdf cdf) {
  std::sort(values.begin(), values.end());
  const double n = static_cast<double>(values.size());
  double d = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double f = cdf(values[i]);
    d = std::max({d, f - static_cast<double>(i) / n, static_cast<double>(i + 1) / n - f});
  }
  return d;
}

constexpr int kDraws = 4000;
// The 0.1 % critical value of the statistic: 1.95 / sqrt(n).
const double kKsCritical = 1.95 / std::sqrt(double{kDraws});

std::vector<double> draws(SpreadDistribution dist, double fraction, std::uint32_t stream) {
  std::vector<double> d;
  for (std::uint64_t k = 1; k <= kDraws; ++k)
    d.push_back(drawDeviation(7, k, stream, dist, fraction));
  return d;
}

TEST(ToleranceDraws, UniformDrawsFillTheToleranceEvenly) {
  const std::vector<double> d = draws(SpreadDistribution::Uniform, 0.05, 19);
  for (const double x : d) {
    ASSERT_GE(x, -0.05);
    ASSERT_LE(x, 0.05);
  }
  EXPECT_LT(ksDistance(d, [](double x) { return (x + 0.05) / 0.1; }), kKsCritical);
  // Both ends are reached: the extremes lie within a few draws' spacing.
  EXPECT_LT(*std::min_element(d.begin(), d.end()), -0.05 + 0.1 * 10 / kDraws);
  EXPECT_GT(*std::max_element(d.begin(), d.end()), 0.05 - 0.1 * 10 / kDraws);
}

TEST(ToleranceDraws, NormalDrawsHaveTheToleranceAsThreeSigmaAndNothingBeyond) {
  const std::vector<double> d = draws(SpreadDistribution::Normal, 0.1, 12);
  for (const double x : d) ASSERT_LE(std::fabs(x), 0.1);
  // The normal distribution cut at 3 sigma, sigma = PCT / 3.
  const double sigma = 0.1 / 3;
  auto phi = [](double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); };
  const double cut = phi(3) - phi(-3);
  EXPECT_LT(ksDistance(d, [&](double x) { return (phi(x / sigma) - phi(-3)) / cut; }), kKsCritical);
  // Not uniform: a uniform spread of the same bounds is far off.
  EXPECT_GT(ksDistance(d, [](double x) { return (x + 0.1) / 0.2; }), 5 * kKsCritical);
}

TEST(ToleranceDraws, ADrawDependsOnTheSeedTheSampleAndTheParameterOnly) {
  const double d = drawDeviation(1, 42, 19, SpreadDistribution::Normal, 0.05);
  EXPECT_EQ(drawDeviation(1, 42, 19, SpreadDistribution::Normal, 0.05), d);
  EXPECT_NE(drawDeviation(2, 42, 19, SpreadDistribution::Normal, 0.05), d);
  EXPECT_NE(drawDeviation(1, 43, 19, SpreadDistribution::Normal, 0.05), d);
  EXPECT_NE(drawDeviation(1, 42, 18, SpreadDistribution::Normal, 0.05), d);
  // Every word of the seed and of the sample counts.
  EXPECT_NE(drawDeviation(1 + (1ull << 32), 42, 19, SpreadDistribution::Uniform, 0.05),
            drawDeviation(1, 42, 19, SpreadDistribution::Uniform, 0.05));
  EXPECT_NE(drawDeviation(1, 42 + (1ull << 32), 19, SpreadDistribution::Uniform, 0.05),
            drawDeviation(1, 42, 19, SpreadDistribution::Uniform, 0.05));
  // Seeds at the ends of the range draw like any other.
  const double top = drawDeviation(~0ull, 1, 0, SpreadDistribution::Uniform, 0.5);
  EXPECT_LE(std::fabs(top), 0.5);
}

// ---- the samples ----

struct Collected {
  ToleranceResult result;
  std::vector<std::int64_t> sample;
  std::vector<std::vector<float>> values;
  std::vector<bool> converged, covered;
  std::vector<std::array<float, 3>> fres;
};

Collected collect(const ToleranceRequest& request) {
  Collected c;
  c.result = runTolerance(request, [&c](const SampleRow& row) {
    c.sample.push_back(row.sample);
    c.values.emplace_back(row.values.begin(), row.values.end());
    c.converged.push_back(row.converged);
    c.covered.push_back(row.covered);
    c.fres.push_back(row.fres);
  });
  return c;
}

ToleranceRequest typicalRequest() {
  ToleranceRequest r;
  r.nominal = referenceCircuit();
  r.tolerances = {{"L", 5}, {"Cv", 10}, {"C", 2}, {"Zo", 1}};
  r.samples = 3000;
  r.seed = 2024;
  r.require = BandRequirement{106, 112};
  return r;
}

// A line a whole wavelength long at fo: some samples' iterations do not
// settle.
ToleranceRequest partlyUnsettledRequest() {
  ToleranceRequest r;
  r.nominal = referenceCircuit();
  r.nominal.sLambda = 1;
  r.tolerances = {{"L", 50}, {"C", 50}, {"Zo", 50}};
  r.samples = 2000;
  return r;
}

// The 2.4 GHz example's board spread with its parts: each sample's line is
// the panel's of its drawn board.
ToleranceRequest boardRequest() {
  ToleranceRequest r;
  r.nominal = findExampleResonator("wlan-2g4")->params;
  r.tolerances = {{"board", 2}, {"C", 2}, {"Cv", 5}};
  r.samples = 2000;
  return r;
}

ResonatorParams sampleRecord(const ToleranceRequest& request,
                             const std::vector<std::string_view>& columns,
                             const std::vector<float>& values) {
  ResonatorParams p = request.nominal;
  for (std::size_t c = 0; c < columns.size(); ++c) p.**paramFieldNamed(columns[c]) = values[c];
  return p;
}

TEST(ToleranceSpread, EachRowIsTheEnterRunOfItsValuesBitForBit) {
  for (const ToleranceRequest& request :
       {typicalRequest(), partlyUnsettledRequest(), boardRequest()}) {
    const Collected c = collect(request);
    ASSERT_FALSE(c.result.problem);
    ASSERT_EQ(c.sample.size(), static_cast<std::size_t>(request.samples));
    int unsettled = 0;
    for (std::size_t k = 0; k < c.sample.size(); ++k) {
      SCOPED_TRACE(k);
      ASSERT_EQ(c.sample[k], static_cast<std::int64_t>(k + 1));
      const ResonatorParams p = sampleRecord(request, c.result.columns, c.values[k]);
      BandResult band;
      bool converged = false;
      try {
        converged = TuningSolver::run(p, band).unconvergedSetting == 0;
      } catch (const Failure&) {
      }
      ASSERT_EQ(c.converged[k], converged);
      if (converged)
        EXPECT_EQ(c.fres[k], band.fres);
      else
        ++unsettled;
    }
    EXPECT_EQ(unsettled, c.result.failed);
  }
  EXPECT_GT(collect(partlyUnsettledRequest()).result.failed, 0)
      << "the circuit no longer has samples that do not settle";
}

TEST(ToleranceSpread, EachValueIsItsNominalTimesOnePlusADrawWithinItsTolerance) {
  ToleranceRequest request = typicalRequest();
  request.nominal.L1 = 0;  // a zero stays 0
  const Collected c = collect(request);
  // In the data file's order, where Zo comes before the parts.
  const std::vector<std::string_view> expected = {"Zo", "C1", "C2", "C3", "Ct", "Cv1", "Cv2", "Cv3",
                                                  "Cs", "L1", "L2", "L3", "Lt", "Lv",  "Ls"};
  EXPECT_EQ(c.result.columns, std::vector<std::string_view>(expected));
  const double pct[] = {1, 2, 2, 2, 2, 10, 10, 10, 2, 5, 5, 5, 5, 5, 5};
  for (const std::vector<float>& values : c.values) {
    for (std::size_t col = 0; col < expected.size(); ++col) {
      const float nominal = request.nominal.**paramFieldNamed(expected[col]);
      const float v = values[col];
      if (nominal == 0) {
        EXPECT_EQ(v, 0) << expected[col];
        continue;
      }
      EXPECT_LE(std::fabs(v / nominal - 1), pct[col] / 100 * (1 + 1e-6)) << expected[col];
    }
    // One factor for the varactor's whole curve.
    const double d1 = double{values[5]} / request.nominal.Cv1;
    EXPECT_NEAR(double{values[6]} / request.nominal.Cv2, d1, 1e-6);
    EXPECT_NEAR(double{values[7]} / request.nominal.Cv3, d1, 1e-6);
  }
}

// The board's values lead, in the data file's order, the panel's Zo and
// sLambda of the drawn board after them; each is drawn on its own.
TEST(ToleranceSpread, ABoardSamplesLineIsThePanelsOfItsDrawnBoard) {
  const ToleranceRequest request = boardRequest();
  const Collected c = collect(request);
  ASSERT_FALSE(c.result.problem);
  EXPECT_TRUE(c.result.boardDrawn);
  const std::vector<std::string_view> expected = {
      "Er", "h", "t", "w", "l", "Zo", "sLambda", "C1", "C2", "C3", "Ct", "Cv1", "Cv2", "Cv3", "Cs"};
  ASSERT_EQ(c.result.columns, expected);
  for (std::size_t k = 0; k < c.values.size(); ++k) {
    SCOPED_TRACE(k);
    const std::vector<float>& v = c.values[k];
    for (std::size_t col = 0; col < 5; ++col) {
      const float nominal = request.nominal.**paramFieldNamed(expected[col]);
      EXPECT_LE(std::fabs(v[col] / nominal - 1), 0.02 * (1 + 1e-6)) << expected[col];
    }
    ResonatorParams board = request.nominal;
    board.Er = v[0], board.h = v[1], board.t = v[2], board.w = v[3], board.l = v[4];
    recomputeLineFromBoard(board);
    EXPECT_EQ(v[5], board.Zo);
    EXPECT_EQ(v[6], board.sLambda);
  }
  // Five draws of their own: no two of the board's deviations coincide.
  const std::vector<float>& first = c.values.front();
  for (std::size_t a = 0; a < 5; ++a)
    for (std::size_t b = a + 1; b < 5; ++b)
      EXPECT_NE(first[a] / request.nominal.**paramFieldNamed(expected[a]),
                first[b] / request.nominal.**paramFieldNamed(expected[b]));
}

TEST(ToleranceSpread, AParametersDrawsStayTheSameWhenOthersAreToleranced) {
  ToleranceRequest alone = typicalRequest();
  alone.tolerances = {{"Lt", 5}};
  alone.samples = 100;
  ToleranceRequest more = alone;
  more.tolerances = {{"C2", 3}, {"Lt", 5}, {"Cv", 10}};
  const Collected a = collect(alone), m = collect(more);
  ASSERT_EQ(a.result.columns, std::vector<std::string_view>({"Lt"}));
  const auto lt = std::find(m.result.columns.begin(), m.result.columns.end(), "Lt");
  ASSERT_NE(lt, m.result.columns.end());
  const auto col = static_cast<std::size_t>(lt - m.result.columns.begin());
  for (std::size_t k = 0; k < a.values.size(); ++k) EXPECT_EQ(a.values[k][0], m.values[k][col]);
}

double meanOf(const std::vector<float>& v) {
  double sum = 0;
  for (const float x : v) sum += x;
  return sum / static_cast<double>(v.size());
}

// The p-quantile by linear interpolation in a sorted copy.
double quantile(std::vector<float> v, double p) {
  std::sort(v.begin(), v.end());
  const double position = p * static_cast<double>(v.size() - 1);
  const auto k = static_cast<std::size_t>(position);
  if (k + 1 >= v.size()) return v.back();
  return v[k] + (position - static_cast<double>(k)) * (double{v[k + 1]} - v[k]);
}

void expectSpreadOf(const SpreadStats& s, const std::vector<float>& v) {
  const double mean = meanOf(v);
  EXPECT_NEAR(s.mean, mean, 1e-9 * std::fabs(mean));
  double squares = 0;
  for (const float x : v) squares += (x - mean) * (x - mean);
  ASSERT_TRUE(s.std);
  EXPECT_NEAR(*s.std, std::sqrt(squares / static_cast<double>(v.size() - 1)),
              1e-9 * std::fabs(mean));
  EXPECT_EQ(s.min, *std::min_element(v.begin(), v.end()));
  EXPECT_EQ(s.max, *std::max_element(v.begin(), v.end()));
  EXPECT_DOUBLE_EQ(s.p1, quantile(v, 0.01));
  EXPECT_DOUBLE_EQ(s.p50, quantile(v, 0.5));
  EXPECT_DOUBLE_EQ(s.p99, quantile(v, 0.99));
}

TEST(ToleranceSpread, TheStatisticsAndTheYieldAreThoseOfTheRows) {
  for (ToleranceRequest request : {typicalRequest(), partlyUnsettledRequest()}) {
    // The inner three fifths of the nominal band: some samples cover it.
    BandResult nominal;
    ASSERT_EQ(TuningSolver::run(request.nominal, nominal).unconvergedSetting, 0);
    const double low = std::min(nominal.fres[0], nominal.fres[2]);
    const double high = std::max(nominal.fres[0], nominal.fres[2]);
    const double need = low + (high - low) / 5, reach = high - (high - low) / 5;
    request.require = BandRequirement{need, reach};
    const Collected c = collect(request);
    std::vector<float> f1, f2, f3, center, total, pct;
    std::int64_t covered = 0;
    for (std::size_t k = 0; k < c.sample.size(); ++k) {
      const bool covers = c.converged[k] && std::min(c.fres[k][0], c.fres[k][2]) <= need &&
                          std::max(c.fres[k][0], c.fres[k][2]) >= reach;
      EXPECT_EQ(c.covered[k], covers) << k;
      covered += covers ? 1 : 0;
      if (!c.converged[k]) continue;
      BandResult band;
      band.fres = c.fres[k];
      computeBand(band);
      f1.push_back(band.fres[0]), f2.push_back(band.fres[1]), f3.push_back(band.fres[2]);
      center.push_back(band.center), total.push_back(band.total), pct.push_back(band.totalPct);
    }
    const ToleranceResult& r = c.result;
    EXPECT_EQ(r.samples, request.samples);
    EXPECT_EQ(r.converged, static_cast<std::int64_t>(f1.size()));
    EXPECT_EQ(r.failed, request.samples - r.converged);
    ASSERT_TRUE(r.spread);
    expectSpreadOf(r.spread->fres1, f1);
    expectSpreadOf(r.spread->fres2, f2);
    expectSpreadOf(r.spread->fres3, f3);
    expectSpreadOf(r.spread->center, center);
    expectSpreadOf(r.spread->totalMHz, total);
    expectSpreadOf(r.spread->totalPct, pct);
    ASSERT_TRUE(r.yield);
    EXPECT_EQ(r.yield->covered, covered);
    EXPECT_EQ(r.yield->value, static_cast<double>(covered) / static_cast<double>(request.samples));
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, request.samples);
    EXPECT_LT(r.yield->lo95, r.yield->value);
    EXPECT_GT(r.yield->hi95, r.yield->value);
    EXPECT_EQ(r.status(), ExitStatus::Done);
  }
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// NaN, the mark of a sample that did not converge, included.
bool sameBits(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
  return true;
}

void expectSameBits(const SpreadStats& a, const SpreadStats& b) {
  EXPECT_TRUE(sameBits(a.mean, b.mean));
  EXPECT_TRUE(sameBits(a.std.value_or(-1), b.std.value_or(-1)));
  for (const auto member : {&SpreadStats::min, &SpreadStats::p1, &SpreadStats::p50,
                            &SpreadStats::p99, &SpreadStats::max})
    EXPECT_TRUE(sameBits(a.*member, b.*member));
}

TEST(ToleranceSpread, OneThreadAndManyGiveTheSameResultsAndRows) {
  ToleranceRequest request = typicalRequest();
  request.samples = 5000;  // several blocks, the last one short
  request.dist = SpreadDistribution::Normal;
  request.threads = 1;
  const Collected one = collect(request);
  for (const int threads : {2, 3, 8, 0, 100000}) {
    SCOPED_TRACE(threads);
    request.threads = threads;
    const Collected many = collect(request);
    EXPECT_EQ(many.values, one.values);
    EXPECT_EQ(many.fres.size(), one.fres.size());
    for (std::size_t k = 0; k < one.fres.size(); ++k)
      EXPECT_TRUE(sameBits(many.fres[k], one.fres[k])) << k;
    const ToleranceResult withoutRows = runTolerance(request);
    for (const ToleranceResult* r : {&many.result, &withoutRows}) {
      EXPECT_EQ(r->converged, one.result.converged);
      ASSERT_TRUE(r->spread);
      expectSameBits(r->spread->fres1, one.result.spread->fres1);
      expectSameBits(r->spread->fres2, one.result.spread->fres2);
      expectSameBits(r->spread->fres3, one.result.spread->fres3);
      expectSameBits(r->spread->center, one.result.spread->center);
      expectSameBits(r->spread->totalMHz, one.result.spread->totalMHz);
      expectSameBits(r->spread->totalPct, one.result.spread->totalPct);
      EXPECT_EQ(r->yield->covered, one.result.yield->covered);
      EXPECT_TRUE(sameBits(r->yield->lo95, one.result.yield->lo95));
    }
  }
}

// Shares of the run cut across its blocks, each on its own threads: each
// share's rows are the run's, and the shares' parts merge into the run's
// statistics (the percentiles within the bins' width).
TEST(ToleranceSpread, SharesOfARunAreItsSamplesAndMergeIntoItsStatistics) {
  for (const ToleranceRequest& run : {typicalRequest(), partlyUnsettledRequest()}) {
    const Collected whole = collect(run);
    ASSERT_TRUE(whole.result.spread);
    struct Share {
      std::int64_t first, samples;
      int threads;
    };
    const Share shares[] = {{1700, run.samples - 1700, 3}, {0, 1000, 1}, {1000, 700, 0}};
    std::int64_t converged = 0;
    std::optional<BandSpreadParts> merged;
    for (const Share& share : shares) {
      SCOPED_TRACE(share.first);
      ToleranceRequest request = run;
      request.firstSample = share.first;
      request.samples = share.samples;
      request.threads = share.threads;
      const Collected part = collect(request);
      ASSERT_EQ(part.sample.size(), static_cast<std::size_t>(share.samples));
      for (std::size_t k = 0; k < part.sample.size(); ++k) {
        const auto at = static_cast<std::size_t>(share.first) + k;
        EXPECT_EQ(part.sample[k], whole.sample[at]);
        EXPECT_EQ(part.values[k], whole.values[at]);
        EXPECT_TRUE(sameBits(part.fres[k], whole.fres[at]));
      }
      converged += part.result.converged;
      ASSERT_TRUE(part.result.parts);
      const BandSpreadParts& p = *part.result.parts;
      if (!merged) {
        merged = p;
        continue;
      }
      merged->fres1 = mergeSpreadParts(merged->fres1, p.fres1);
      merged->fres3 = mergeSpreadParts(merged->fres3, p.fres3);
      merged->totalPct = mergeSpreadParts(merged->totalPct, p.totalPct);
    }
    EXPECT_EQ(converged, whole.result.converged);
    EXPECT_FALSE(whole.result.parts);  // a whole run keeps no parts
    const std::pair<const SpreadPart*, const SpreadStats*> quantities[] = {
        {&merged->fres1, &whole.result.spread->fres1},
        {&merged->fres3, &whole.result.spread->fres3},
        {&merged->totalPct, &whole.result.spread->totalPct}};
    for (const auto& [part, exact] : quantities) {
      const SpreadStats s = describeSpreadPart(*part);
      EXPECT_EQ(s.min, exact->min);
      EXPECT_EQ(s.max, exact->max);
      EXPECT_NEAR(s.mean, exact->mean, 1e-12 * std::fabs(exact->mean));
      EXPECT_NEAR(*s.std, *exact->std, 1e-12 * *exact->std);
      const double width = spreadPartBinWidth(*part);
      EXPECT_LE(width, (exact->max - exact->min) / kSpreadBinsAcross);
      EXPECT_LE(std::fabs(s.p1 - exact->p1), width);
      EXPECT_LE(std::fabs(s.p50 - exact->p50), width);
      EXPECT_LE(std::fabs(s.p99 - exact->p99), width);
    }
  }
}

TEST(ToleranceSpread, AShareStartsAtASampleOfTheSeedsRun) {
  ToleranceRequest request = typicalRequest();
  request.samples = 10;
  for (const std::int64_t first : {std::int64_t{-1}, kMostSampleNumber - 9}) {
    request.firstSample = first;
    const ToleranceResult r = runTolerance(request);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->input, RequestInput::FirstSample);
    EXPECT_EQ(r.problem->value, static_cast<double>(first));
  }
  request.firstSample = kMostSampleNumber - 10;
  const Collected last = collect(request);
  EXPECT_FALSE(last.result.problem);
  EXPECT_EQ(last.sample.back(), kMostSampleNumber);
}

TEST(ToleranceSpread, ANominalCircuitThatDoesNotSettleIsAFailureButItsSamplesStillCount) {
  ToleranceRequest request;
  request.nominal = referenceCircuit();
  request.nominal.Lt = 0, request.nominal.Ct = 10;
  request.tolerances = {{"C", 50}, {"Lv", 50}};
  request.samples = 500;
  request.require = BandRequirement{100, 101};
  const ToleranceResult r = runTolerance(request);
  EXPECT_FALSE(r.nominal.bandComputed);
  EXPECT_EQ(r.status(), ExitStatus::Failed);
  EXPECT_EQ(r.samples, 500);
  EXPECT_GT(r.failed, 0);
  EXPECT_EQ(r.converged + r.failed, 500);
  ASSERT_TRUE(r.yield);

  // Nothing converges with Zo = 0: every sample's line divides by zero.
  request.nominal = referenceCircuit();
  request.nominal.Zo = 0;
  const ToleranceResult none = runTolerance(request);
  EXPECT_TRUE(none.nominal.failure);
  EXPECT_EQ(none.status(), ExitStatus::Failed);
  EXPECT_EQ(none.failed, 500);
  EXPECT_FALSE(none.spread);
  EXPECT_EQ(none.yield->covered, 0);
}

TEST(ToleranceSpread, ASinkThatFailsStopsTheSamples) {
  ToleranceRequest request = typicalRequest();
  request.samples = 200000;
  request.threads = 4;
  std::int64_t seen = 0;
  EXPECT_THROW(runTolerance(request,
                            [&](const SampleRow& row) {
                              seen = row.sample;
                              if (row.sample == 3000) throw std::runtime_error("disk full");
                            }),
               std::runtime_error);
  EXPECT_EQ(seen, 3000);
}

// A caller's stop ends the samples between blocks, with rows and without,
// on one thread and on many; asked in the middle, only the blocks already
// computed still reach the sink.
TEST(ToleranceSpread, AStopAskedByTheCallerEndsTheSamples) {
  ToleranceRequest request = typicalRequest();
  request.samples = 200000;
  for (const int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    request.threads = threads;
    const StopFlag asked{true};
    request.stop = &asked;
    EXPECT_THROW(runTolerance(request), RunStopped);
    int rows = 0;
    EXPECT_THROW(runTolerance(request, [&](const SampleRow&) { ++rows; }), RunStopped);
    EXPECT_EQ(rows, 0);

    StopFlag midway{false};
    request.stop = &midway;
    std::int64_t seen = 0;
    EXPECT_THROW(runTolerance(request,
                              [&](const SampleRow& row) {
                                seen = row.sample;
                                if (row.sample == 3000) midway = true;
                              }),
                 RunStopped);
    EXPECT_GE(seen, 3000);
    EXPECT_LT(seen, 3000 + 2 * 4 * 1024 + 1024);  // the blocks in flight, at most
  }
  // A flag that is never set changes nothing.
  const StopFlag unasked{false};
  request.stop = &unasked;
  request.samples = 3000;
  request.threads = 2;
  EXPECT_EQ(runTolerance(request).converged, [&] {
    request.stop = nullptr;
    return runTolerance(request).converged;
  }());
}

// Requests that cannot run name the input and the rule they break; the
// command line's words for them are its own (tests/app/test_problem_text.cpp).
TEST(ToleranceSpread, RequestsThatCannotRunNameTheInputAndRunNothing) {
  struct Bad {
    std::vector<ToleranceEntry> tolerances;
    std::int64_t samples;
    std::optional<BandRequirement> require;
    RequestInput input;
    InputRule rule;
    const char* named;
  };
  const Bad bad[] = {
      {{}, 100, {}, RequestInput::Tol, InputRule::Missing, ""},
      {{{"Lx", 5}}, 100, {}, RequestInput::Tol, InputRule::UnknownName, "Lx"},
      {{{"fo", 5}}, 100, {}, RequestInput::Tol, InputRule::NotAllowed, "fo"},
      // The reference circuit's line is typed as Zo and sLambda.
      {{{"Er", 5}}, 100, {}, RequestInput::Tol, InputRule::ElectricalLine, "Er"},
      {{{"board", 5}}, 100, {}, RequestInput::Tol, InputRule::ElectricalLine, "board"},
      {{{"Zo", 1}, {"board", 1}}, 100, {}, RequestInput::Tol, InputRule::OneLineQuantity, "Zo"},
      {{{"sLambda", 1}, {"L", 5}, {"l", 1}},
       100,
       {},
       RequestInput::Tol,
       InputRule::OneLineQuantity,
       "sLambda"},
      {{{"Lt", 5}, {"L", 3}}, 100, {}, RequestInput::Tol, InputRule::NamedTwice, "Lt"},
      {{{"Lt", 50.5}}, 100, {}, RequestInput::Tol, InputRule::OutOfRange, "Lt"},
      {{{"Lt", 5}}, 0, {}, RequestInput::Samples, InputRule::OutOfRange, ""},
      {{{"Lt", 5}},
       100,
       BandRequirement{112, 106},
       RequestInput::Require,
       InputRule::OutOfRange,
       ""},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.named);
    ToleranceRequest request;
    request.nominal = referenceCircuit();
    request.tolerances = b.tolerances;
    request.samples = b.samples;
    request.require = b.require;
    int rows = 0;
    const ToleranceResult r = runTolerance(request, [&rows](const SampleRow&) { ++rows; });
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->input, b.input);
    EXPECT_EQ(r.problem->rule, b.rule);
    EXPECT_EQ(r.problem->name, b.named);
    EXPECT_EQ(r.status(), ExitStatus::Usage);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(planTolerance(request).problem, r.problem);
  }
}

TEST(ToleranceSpread, DistributionsHaveTheirNames) {
  EXPECT_EQ(spreadDistributionNamed("uniform"), SpreadDistribution::Uniform);
  EXPECT_EQ(spreadDistributionNamed("normal"), SpreadDistribution::Normal);
  EXPECT_FALSE(spreadDistributionNamed("Normal"));
  EXPECT_FALSE(spreadDistributionNamed("gauss"));
  EXPECT_EQ(spreadDistributionName(SpreadDistribution::Normal), "normal");
}

}  // namespace
}  // namespace tunex
