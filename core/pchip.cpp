#include "core/pchip.h"

#include <algorithm>
#include <cmath>

namespace tunex {

namespace {

bool sameSign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// The end slope from the first two intervals h0, h1 and their secants s0, s1.
double endSlope(double h0, double h1, double s0, double s1) {
  const double d = ((2 * h0 + h1) * s0 - h0 * s1) / (h0 + h1);
  if (!sameSign(d, s0)) return 0;
  if (!sameSign(s0, s1) && std::fabs(d) > 3 * std::fabs(s0)) return 3 * s0;
  return d;
}

}  // namespace

Pchip::Pchip(std::span<const double> x, std::span<const double> y)
    : x_(x.begin(), x.end()), y_(y.begin(), y.end()), d_(x.size(), 0.0) {
  const std::size_t n = x_.size();
  std::vector<double> h(n - 1), s(n - 1);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    h[k] = x_[k + 1] - x_[k];
    s[k] = (y_[k + 1] - y_[k]) / h[k];
  }
  if (n == 2) {
    d_[0] = d_[1] = s[0];
    return;
  }
  for (std::size_t k = 1; k + 1 < n; ++k) {
    if (!sameSign(s[k - 1], s[k])) continue;
    const double w1 = 2 * h[k] + h[k - 1], w2 = h[k] + 2 * h[k - 1];
    d_[k] = (w1 + w2) / (w1 / s[k - 1] + w2 / s[k]);
  }
  d_[0] = endSlope(h[0], h[1], s[0], s[1]);
  d_[n - 1] = endSlope(h[n - 2], h[n - 3], s[n - 2], s[n - 3]);
}

std::size_t Pchip::interval(double x) const {
  const auto above = std::upper_bound(x_.begin() + 1, x_.end() - 1, x);
  return static_cast<std::size_t>(above - x_.begin()) - 1;
}

double Pchip::operator()(double x) const {
  if (!(x > x_.front())) return y_.front();
  if (!(x < x_.back())) return y_.back();
  const std::size_t k = interval(x);
  const double h = x_[k + 1] - x_[k], t = (x - x_[k]) / h, u = 1 - t;
  // The cubic Hermite basis on [0, 1].
  const double h00 = (1 + 2 * t) * u * u, h10 = t * u * u;
  const double h01 = t * t * (3 - 2 * t), h11 = -t * t * u;
  return h00 * y_[k] + h10 * h * d_[k] + h01 * y_[k + 1] + h11 * h * d_[k + 1];
}

double Pchip::derivative(double x) const {
  if (!(x >= x_.front() && x <= x_.back())) return 0;
  const std::size_t k = interval(x);
  const double h = x_[k + 1] - x_[k], t = (x - x_[k]) / h, u = 1 - t;
  const double dh00 = 6 * t * (t - 1) / h, dh10 = u * (1 - 3 * t);
  const double dh01 = -dh00, dh11 = t * (3 * t - 2);
  return dh00 * y_[k] + dh10 * d_[k] + dh01 * y_[k + 1] + dh11 * d_[k + 1];
}

}  // namespace tunex
