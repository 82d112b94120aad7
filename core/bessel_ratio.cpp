#include "core/bessel_ratio.h"

#include <cmath>
#include <limits>

#include "core/oscillator_constants.h"

namespace tunex {

using namespace oscillator;

namespace {

// Below the crossover, the power series of both functions (Abramowitz and
// Stegun 9.6.10): I0(x) = sum t_k with t_k = (x^2/4)^k / (k!)^2 and
// 2 I1(x) / x = sum u_k with u_k = (x^2/4)^k / (k! (k+1)!), every term
// positive, so that their ratio loses nothing.
double seriesCompression(double x) {
  const double q = x * x / 4;
  double t = 1, u = 1, sumT = 1, sumU = 1;
  for (int k = 1; k < kBesselSeriesTerms; ++k) {
    t *= q / (double(k) * k);
    u *= q / (double(k) * (k + 1));
    sumT += t;
    sumU += u;
    if (t < std::numeric_limits<double>::epsilon() * sumT * kBesselTermMargin) break;
  }
  return sumU / sumT;
}

// Above it, the asymptotic expansion (Abramowitz and Stegun 9.7.1):
// I_n(x) = e^x / sqrt(2 pi x) sum_k (-1)^k a_k(n) / x^k with
// a_k(n) = (4n^2 - 1)(4n^2 - 9)...(4n^2 - (2k-1)^2) / (k! 8^k), summed
// while its terms shrink. The common factor cancels in the ratio.
double asymptoticSum(int n, double x) {
  const double mu = 4.0 * n * n;
  double term = 1, sum = 1;
  for (int k = 1; k < kBesselSeriesTerms; ++k) {
    const double odd = 2.0 * k - 1;
    const double next = -term * (mu - odd * odd) / (k * 8 * x);
    if (std::fabs(next) >= std::fabs(term)) break;
    term = next;
    sum += term;
    if (std::fabs(term) < std::numeric_limits<double>::epsilon() * std::fabs(sum)) break;
  }
  return sum;
}

}  // namespace

double besselCompression(double x) {
  if (x < kBesselCrossover) return seriesCompression(x);
  return 2 * asymptoticSum(1, x) / (x * asymptoticSum(0, x));
}

double besselCompressionDrive(double ratio) {
  if (!(ratio < 1)) return 0;
  // The ratio falls with x and stays below 2 / x: the drive lies in
  // [0, 2 / ratio].
  double low = 0, high = 2 / ratio;
  for (int i = 0; i < kBesselDriveSteps && high - low > kBesselDriveTolerance * high; ++i) {
    const double mid = (low + high) / 2;
    (besselCompression(mid) > ratio ? low : high) = mid;
  }
  return (low + high) / 2;
}

}  // namespace tunex
