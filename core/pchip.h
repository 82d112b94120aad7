#pragma once
// The monotone piecewise-cubic Hermite interpolant through points (x_k, y_k),
// x strictly increasing: on each interval the cubic that takes the two
// values with the slopes d_k below, so that it is exact at every point and
// never overshoots them. The slopes are those of Fritsch and Carlson as
// Moler gives them ("Numerical Computing with MATLAB", 2004, section 3.4,
// pchip), and as SciPy's PchipInterpolator takes them:
//   inside, with h_k = x_{k+1} - x_k and the secants s_k = (y_{k+1} - y_k) / h_k,
//     d_k = 0 where s_{k-1} and s_k differ in sign or one is 0, otherwise
//     (w1 + w2) / d_k = w1 / s_{k-1} + w2 / s_k, w1 = 2 h_k + h_{k-1},
//     w2 = h_k + 2 h_{k-1} (a weighted harmonic mean);
//   at an end, the three-point formula d_0 = ((2 h_0 + h_1) s_0 - h_0 s_1) /
//     (h_0 + h_1), set to 0 where its sign is not that of s_0, and to 3 s_0
//     where s_0 and s_1 differ in sign and |d_0| > 3 |s_0|.
// Two points give the straight line.

#include <span>
#include <vector>

namespace tunex {

class Pchip {
 public:
  // At least two points, x strictly increasing (the caller has checked).
  Pchip(std::span<const double> x, std::span<const double> y);

  // The interpolant at x; outside [x_0, x_n] the end value (no extrapolation).
  double operator()(double x) const;
  // Its derivative dy/dx; 0 outside.
  double derivative(double x) const;

  std::span<const double> x() const { return x_; }
  std::span<const double> y() const { return y_; }
  std::span<const double> slopes() const { return d_; }

 private:
  // The interval [x_k, x_{k+1}] that holds x, inside the range.
  std::size_t interval(double x) const;

  std::vector<double> x_, y_, d_;
};

}  // namespace tunex
