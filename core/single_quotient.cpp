#include "core/single_quotient.h"

#include <cmath>
#include <limits>

#include "core/failure.h"

namespace tunex {
namespace {

// The smallest magnitude that rounds to infinity as a single: the largest
// single plus half of its last unit (2^103).
const double kSingleOverflowBound =
    static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);

}  // namespace

float singleQuotient(double numerator, double divisor) {
  if (divisor == 0) fail(FailureCode::DivisionByZero);
  const double q = numerator / divisor;
  if (std::isnan(q)) fail(FailureCode::InvalidOperation, "a quotient that is not a number");
  if (std::fabs(q) >= kSingleOverflowBound) fail(FailureCode::Overflow);
  return static_cast<float>(q);
}

}  // namespace tunex
