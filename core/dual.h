#pragma once
// A dual number: a value and its derivative with respect to one variable,
// carried together through a calculation (forward automatic
// differentiation). Every operation applies the rule of differentiation to
// the derivative, so a function written once gives its exact derivative
// along with its value, with no step size and no cancellation. T is the
// number type of both parts, e.g. std::complex<double>.

#include <cmath>
#include <complex>

namespace tunex {

template <typename T>
struct Dual {
  T value{};
  T slope{};  // d value / d variable

  Dual() = default;
  // A constant: its derivative is zero.
  Dual(T v) : value(v) {}
  Dual(T v, T d) : value(v), slope(d) {}

  // The variable itself, at x: its derivative is one.
  static Dual variable(T x) { return {x, T(1)}; }

  friend Dual operator+(const Dual& a, const Dual& b) {
    return {a.value + b.value, a.slope + b.slope};
  }
  friend Dual operator-(const Dual& a, const Dual& b) {
    return {a.value - b.value, a.slope - b.slope};
  }
  friend Dual operator-(const Dual& a) { return {-a.value, -a.slope}; }
  friend Dual operator*(const Dual& a, const Dual& b) {
    return {a.value * b.value, a.slope * b.value + a.value * b.slope};
  }
  // (a/b)' = (a' - (a/b) b') / b
  friend Dual operator/(const Dual& a, const Dual& b) {
    const T q = a.value / b.value;
    return {q, (a.slope - q * b.slope) / b.value};
  }
  // Real factors and divisors, which the conversion to T cannot reach when T
  // is complex.
  friend Dual operator*(const Dual& a, double s) { return {a.value * s, a.slope * s}; }
  friend Dual operator*(double s, const Dual& a) { return a * s; }
  friend Dual operator/(const Dual& a, double s) { return {a.value / s, a.slope / s}; }
};

// The derivative of f(x) at x = a.value is f'(a.value) times a.slope: the
// chain rule, for functions whose value and derivative are known together.
template <typename T>
Dual<T> chain(const Dual<T>& a, T value, T derivative) {
  return {value, derivative * a.slope};
}

template <typename T>
Dual<T> sqrt(const Dual<T>& a) {
  using std::sqrt;
  const T r = sqrt(a.value);
  return chain(a, r, T(1) / (T(2) * r));
}

// tan' = 1 + tan^2
template <typename T>
Dual<T> tan(const Dual<T>& a) {
  using std::tan;
  const T t = tan(a.value);
  return chain(a, t, T(1) + t * t);
}

// atan' = 1 / (1 + x^2), sin' = cos, cos' = -sin
template <typename T>
Dual<T> atan(const Dual<T>& a) {
  using std::atan;
  return chain(a, atan(a.value), T(1) / (T(1) + a.value * a.value));
}

template <typename T>
Dual<T> sin(const Dual<T>& a) {
  using std::cos, std::sin;
  return chain(a, sin(a.value), cos(a.value));
}

template <typename T>
Dual<T> cos(const Dual<T>& a) {
  using std::cos, std::sin;
  return chain(a, cos(a.value), -sin(a.value));
}

}  // namespace tunex
