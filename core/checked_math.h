#pragma once
// Arithmetic that stops with a Failure where the calculation goes wrong:
// a zero divisor (DivisionByZero), a logarithm of zero or of a negative
// number or a square root of a negative number (InvalidOperation), and a
// stored result beyond the range of a single (Overflow). Intermediate values
// inside one formula are doubles; every stored result passes toSingle.
// These helpers guard nothing by replacement: the zero guards belong to the
// formulas that use them.

namespace tunex {

// Rounds a formula's result to single precision as it is stored.
float toSingle(double x);
// a / b; a zero b is a division by zero, even where the quotient would
// later vanish in a sum.
double checkedDivide(double a, double b);
double checkedLog(double x);
double checkedSqrt(double x);

}  // namespace tunex
