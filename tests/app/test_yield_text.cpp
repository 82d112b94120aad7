// The yield's line: its value and the ends of its 95 % interval with one
// count of decimals, the fewest at which an end that differs from the value
// reads differently. The intervals are Wilson's, worked out beside the
// expected texts from the formula in double precision.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/yield_text.h"

namespace tunex {
namespace {

TEST(YieldText, TheFewestDecimalsAtWhichTheEndsReadApartFromTheValue) {
  struct Case {
    std::int64_t covered, samples;
    const char *value, *lo, *hi;
  };
  const Case cases[] = {
      // 99.998 %, its interval 99.98867 to 99.99965: at two decimals the
      // upper end would still read as the value.
      {49'999, 50'000, "99.998", "99.989", "100.000"},
      {9'999, 10'000, "99.99", "99.94", "100.00"},
      {7'868, 10'000, "78.7", "77.9", "79.5"},
      {5'000, 10'000, "50", "49", "51"},
      // Every sample covers: the upper end is the value, the lower one is
      // 99.9616 %.
      {10'000, 10'000, "100.00", "99.96", "100.00"},
      // None covers: the lower end is the value, the upper one 0.0384 %.
      {0, 10'000, "0.00", "0.00", "0.04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.covered);
    const YieldText text = yieldText(wilsonYield(c.covered, c.samples));
    EXPECT_EQ(text.value, c.value);
    EXPECT_EQ(text.lo95, c.lo);
    EXPECT_EQ(text.hi95, c.hi);
  }
}

}  // namespace
}  // namespace tunex
