#include "core/spread_part.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tunex {
namespace {

constexpr double kP1 = 0.01, kP50 = 0.5, kP99 = 0.99;
// A bin index shifted this far or more is the bin that holds 0 or the one
// below it: a coarser level than any two singles' extremes ask for.
constexpr int kWidestShift = 63;

bool hasBins(const SpreadPart& p) { return !p.counts.empty(); }
bool isOneValue(const SpreadPart& p) { return p.count > 0 && p.min == p.max; }
// A share whose values differ but that keeps no bin: one of them is no
// finite number.
bool lacksBins(const SpreadPart& p) { return p.count > 0 && !hasBins(p) && !isOneValue(p); }

std::int64_t binOf(double value, int exponent) {
  return static_cast<std::int64_t>(std::floor(std::ldexp(value, -exponent)));
}

// The bin of level e + shift that holds bin i of level e.
std::int64_t coarser(std::int64_t bin, int shift) {
  if (shift >= kWidestShift) return bin < 0 ? -1 : 0;
  return bin >> shift;  // an arithmetic shift: floor(bin / 2^shift)
}

// The level of bins over [min, max], and the bins themselves, all empty;
// none (no counts) when the extremes are one value or not finite.
SpreadPart emptyBinsOver(float min, float max) {
  SpreadPart p;
  p.min = min, p.max = max;
  const double spread = double{max} - double{min};
  if (!std::isfinite(spread) || !(spread > 0)) return p;
  p.binExponent = std::ilogb(spread) - kSpreadBinsAcrossExponent;
  p.firstBin = binOf(min, p.binExponent);
  p.counts.assign(static_cast<std::size_t>(binOf(max, p.binExponent) - p.firstBin + 1), 0);
  return p;
}

// Adds the counts of a share to bins at a level as coarse as its own or
// coarser, that reach over its extremes.
void addCounts(SpreadPart& into, const SpreadPart& from) {
  if (isOneValue(from)) {
    into.counts[static_cast<std::size_t>(binOf(from.min, into.binExponent) - into.firstBin)] +=
        from.count;
    return;
  }
  const int shift = into.binExponent - from.binExponent;
  for (std::size_t j = 0; j < from.counts.size(); ++j) {
    if (from.counts[j] == 0) continue;
    const std::int64_t bin = coarser(from.firstBin + static_cast<std::int64_t>(j), shift);
    into.counts[static_cast<std::size_t>(bin - into.firstBin)] += from.counts[j];
  }
}

// The order statistic r (from 0) as the bins place it: its bin's share of
// the width, the counts of a bin spread evenly over it, within the
// extremes, which the first and the last are exactly.
double orderStatistic(const SpreadPart& p, std::int64_t r) {
  if (r <= 0) return p.min;
  if (r >= p.count - 1) return p.max;
  const double width = spreadPartBinWidth(p);
  std::int64_t before = 0;
  for (std::size_t j = 0; j < p.counts.size(); ++j) {
    const std::int64_t c = p.counts[j];
    if (r < before + c) {
      const double from = static_cast<double>(p.firstBin + static_cast<std::int64_t>(j)) * width;
      const double at =
          from + (static_cast<double>(r - before) + 0.5) / static_cast<double>(c) * width;
      return std::clamp(at, double{p.min}, double{p.max});
    }
    before += c;
  }
  return p.max;
}

double percentile(const SpreadPart& p, double share) {
  const double position = share * static_cast<double>(p.count - 1);
  const auto below = static_cast<std::int64_t>(std::floor(position));
  const double low = orderStatistic(p, below);
  const double rest = position - static_cast<double>(below);
  if (rest == 0) return low;
  return low + rest * (orderStatistic(p, below + 1) - low);
}

}  // namespace

SpreadPart spreadPartOf(std::span<const float> values) {
  if (values.empty()) return {};
  const auto [least, most] = std::minmax_element(values.begin(), values.end());
  bool finite = true;
  for (const float v : values) finite = finite && std::isfinite(v);
  SpreadPart p = finite ? emptyBinsOver(*least, *most) : SpreadPart{};
  p.min = *least, p.max = *most;
  if (!finite) {
    // The extremes of values with a NaN among them are those of the rest.
    p.min = std::numeric_limits<float>::infinity(), p.max = -p.min;
    for (const float v : values)
      if (!std::isnan(v)) p.min = std::min(p.min, v), p.max = std::max(p.max, v);
  }
  p.count = static_cast<std::int64_t>(values.size());
  // The sums in the values' order, as describeSpread sums them.
  double sum = 0;
  for (const float v : values) sum += v;
  p.mean = sum / static_cast<double>(p.count);
  for (const float v : values) p.squares += (v - p.mean) * (v - p.mean);
  if (hasBins(p))
    for (const float v : values)
      ++p.counts[static_cast<std::size_t>(binOf(v, p.binExponent) - p.firstBin)];
  return p;
}

SpreadPart mergeSpreadParts(const SpreadPart& a, const SpreadPart& b) {
  if (a.count == 0) return b;
  if (b.count == 0) return a;
  const bool binned = !lacksBins(a) && !lacksBins(b);
  const float min = std::min(a.min, b.min), max = std::max(a.max, b.max);
  SpreadPart p = binned ? emptyBinsOver(min, max) : SpreadPart{};
  p.min = min, p.max = max;
  p.count = a.count + b.count;
  const double n = static_cast<double>(p.count);
  const double na = static_cast<double>(a.count), nb = static_cast<double>(b.count);
  const double delta = b.mean - a.mean;
  p.mean = a.mean + delta * (nb / n);
  p.squares = a.squares + b.squares + delta * delta * (na * nb / n);
  if (hasBins(p)) {
    addCounts(p, a);
    addCounts(p, b);
  }
  return p;
}

SpreadStats describeSpreadPart(const SpreadPart& part) {
  SpreadStats s;
  s.mean = part.mean;
  if (part.count > 1) s.std = std::sqrt(part.squares / static_cast<double>(part.count - 1));
  s.min = part.min;
  s.max = part.max;
  if (isOneValue(part)) {
    s.p1 = s.p50 = s.p99 = part.min;
  } else if (!hasBins(part)) {
    s.p1 = s.p50 = s.p99 = std::numeric_limits<double>::quiet_NaN();
  } else {
    s.p1 = percentile(part, kP1);
    s.p50 = percentile(part, kP50);
    s.p99 = percentile(part, kP99);
  }
  return s;
}

double spreadPartBinWidth(const SpreadPart& part) {
  return hasBins(part) ? std::ldexp(1.0, part.binExponent) : 0.0;
}

}  // namespace tunex
