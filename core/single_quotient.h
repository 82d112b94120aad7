#pragma once
// A quotient formed in double and stored as a single, checked: a zero
// divisor is Failure(DivisionByZero), a result beyond the range of a single
// Failure(Overflow). The electrical length sLambda is computed this way when
// the microstrip panel closes and when the line menu rescales it for a new fo.

namespace tunex {

float singleQuotient(double numerator, double divisor);

}  // namespace tunex
