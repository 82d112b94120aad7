#include "core/checked_math.h"

#include <cmath>

#include "core/failure.h"

namespace tunex {

float toSingle(double x) {
  if (std::isnan(x)) fail(FailureCode::InvalidOperation, "a result that is not a number");
  const float stored = static_cast<float>(x);
  if (std::isinf(stored)) fail(FailureCode::Overflow);
  return stored;
}

double checkedDivide(double a, double b) {
  if (b == 0) fail(FailureCode::DivisionByZero);
  return a / b;
}

double checkedLog(double x) {
  if (!(x > 0)) fail(FailureCode::InvalidOperation, "logarithm of zero or a negative number");
  return std::log(x);
}

double checkedSqrt(double x) {
  if (!(x >= 0)) fail(FailureCode::InvalidOperation, "square root of a negative number");
  return std::sqrt(x);
}

}  // namespace tunex
