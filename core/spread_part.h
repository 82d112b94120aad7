#pragma once
// The statistics of a share of a spread's values in a form that shares
// merge into the statistics of them all, in any order and on any machine:
// the count, the extremes, the mean with the sum of squared deviations
// from it, and the values counted in bins. The bins lie on one grid that
// every share uses without knowing the others: bin i of level e holds
// [i 2^e, (i + 1) 2^e) in the values' unit, and bin i of level e lies
// whole in bin floor(i / 2) of level e + 1, so two shares' bins add up
// exactly at the coarser of their levels. Each share counts at the level
// that gives its own extremes at least kSpreadBinsAcross bins; a merge
// counts at the level the merged extremes give, never finer than a share,
// so that a percentile read from the bins lies within one bin width, at
// most (max - min) / kSpreadBinsAcross, of the value a single list of all
// the values gives.

#include <cstdint>
#include <span>
#include <vector>

#include "core/spread_statistics.h"

namespace tunex {

// Bins across the extremes of the values, at least: the percentiles of a
// merge then lie within (max - min) / 8192 of the exact ones, and a share
// keeps at most 2 kSpreadBinsAcross + 2 counts.
inline constexpr int kSpreadBinsAcrossExponent = 13;
inline constexpr std::int64_t kSpreadBinsAcross = std::int64_t{1} << kSpreadBinsAcrossExponent;

struct SpreadPart {
  std::int64_t count = 0;
  double mean = 0;
  double squares = 0;  // the sum of (value - mean)^2
  float min = 0, max = 0;
  // counts[j] is bin firstBin + j of level binExponent. Empty where no bin
  // is kept: every value equals min (a share of one value, say), or a
  // value is no finite number, whose share has no percentiles.
  int binExponent = 0;
  std::int64_t firstBin = 0;
  std::vector<std::int64_t> counts;

  friend bool operator==(const SpreadPart&, const SpreadPart&) = default;
};

// The share of values (finite or not; none gives a share of no count).
SpreadPart spreadPartOf(std::span<const float> values);

// Two shares as one. The mean and the squares join by Chan, Golub and
// LeVeque's update ("Algorithms for computing the sample variance", Am.
// Stat. 37, 1983), the bins exactly.
SpreadPart mergeSpreadParts(const SpreadPart& a, const SpreadPart& b);

// The statistics of a share (count above 0): the mean, the deviation and
// the extremes as the values' own give them (the mean and the deviation
// to rounding), the percentiles of describeSpread's definition read from
// the bins, within binWidth of the exact ones; NaN where no bin is kept
// and the values differ.
SpreadStats describeSpreadPart(const SpreadPart& part);
// The width of the share's bins, in the values' unit: 0 where every value
// is the same one and the percentiles are exact.
double spreadPartBinWidth(const SpreadPart& part);

}  // namespace tunex
