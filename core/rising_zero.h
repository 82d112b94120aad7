#pragma once
// The resonance next to a given frequency: the zero at which a reactance
// rises through 0. Between its poles a lossless network's reactance rises
// with frequency (Foster's reactance theorem), and at a pole it falls from
// +inf to -inf, so a zero where it rises is a resonance and never a pole;
// with losses the same holds for the loop's reactance near its resonance.
// Looks go outwards from the frequency on both sides, each twice as far,
// until a pair of neighbouring looks brackets such a zero; Newton steps on
// the reactance's exact slope, kept inside the bracket (a step that would
// leave it halves the bracket instead), refine it. The nearest of the
// zeros on the two sides is the one.

#include <algorithm>
#include <cmath>
#include <optional>

namespace tunex {

// A reactance at one frequency, with its derivative by the frequency.
struct ValueSlope {
  double value = 0, slope = 0;
};

struct RisingZeroSearch {
  double firstLook;  // the first look's distance from the frequency, relative
  double widest;     // no look lies further than this, relative
  double tolerance;  // a Newton step or the bracket this small (relative) ends it
  int steps;         // at most this many Newton steps in a bracket
  // Above 0: the search goes on to the double root instead, until a Newton
  // step moves by no more than this many units in the last place (its end
  // is the root) or the bracket holds two adjacent doubles across which the
  // value changes sign; tolerance is then not used.
  double rootUlps = 0;
};

namespace rising_zero_detail {

struct Bracket {
  double below, above;  // value < 0 at below, >= 0 at above
};

template <typename ValueAndSlope>
std::optional<double> refine(const ValueAndSlope& valueAndSlope, Bracket b, double guess,
                             const RisingZeroSearch& search) {
  double f = guess > b.below && guess < b.above ? guess : (b.below + b.above) / 2;
  const bool toTheRoot = search.rootUlps > 0;
  for (int step = 0; step < search.steps; ++step) {
    const ValueSlope x = valueAndSlope(f);
    const bool rising = x.slope > 0;
    if (toTheRoot && x.value == 0) return rising ? std::optional<double>(f) : std::nullopt;
    (x.value < 0 ? b.below : b.above) = f;
    const double newton = f - x.value / x.slope;
    const double middle = (b.below + b.above) / 2;
    if (toTheRoot) {
      if (std::nextafter(b.below, b.above) >= b.above)
        return rising ? std::optional<double>(f) : std::nullopt;
      // A step too small to move f lands on f itself, an end of the
      // bracket: the root.
      const bool holds = rising && newton >= b.below && newton <= b.above;
      if (holds && std::fabs(newton - f) <= search.rootUlps * (std::nextafter(f, INFINITY) - f))
        return newton;
      f = holds ? newton : middle;
      continue;
    }
    const bool inside = rising && newton > b.below && newton < b.above;
    const double next = inside ? newton : middle;
    if (std::fabs(next - f) <= search.tolerance * f || b.above - b.below <= search.tolerance * f) {
      if (!rising) return std::nullopt;
      return f;
    }
    f = next;
  }
  return std::nullopt;
}

}  // namespace rising_zero_detail

// The rising zero in [below, above], where the value is below 0 at below
// and not below 0 at above, refined from `guess` (the middle where the guess
// lies outside) as the search refines it; none where it does not rise there.
template <typename ValueAndSlope>
std::optional<double> refineRisingZero(const ValueAndSlope& valueAndSlope, double below,
                                       double above, double guess, const RisingZeroSearch& search) {
  return rising_zero_detail::refine(valueAndSlope, {below, above}, guess, search);
}

// value(f) gives the reactance at f, valueAndSlope(f) it and its slope.
// None when no rising zero lies within the widest look on either side.
template <typename Value, typename ValueAndSlope>
std::optional<double> risingZeroNear(const Value& value, const ValueAndSlope& valueAndSlope,
                                     double from, const RisingZeroSearch& search) {
  using rising_zero_detail::Bracket;
  if (!(from > 0) || !std::isfinite(from)) return std::nullopt;
  const ValueSlope start = valueAndSlope(from);
  const double X0 = start.value, dX0 = start.slope;
  if (std::isnan(X0)) return std::nullopt;
  const double newton = dX0 > 0 ? from - X0 / dX0 : from;
  const double widest = search.widest * from;
  double look = std::min(std::max(search.firstLook * from, 2 * std::fabs(newton - from)), widest);

  double upper = from, lower = from, Xupper = X0, Xlower = X0;
  for (; look <= widest; look *= 2) {
    std::optional<Bracket> above, below;
    const double fu = from + look, Xu = value(fu);
    if (!std::isnan(Xu)) {
      if (Xupper < 0 && Xu >= 0) above = Bracket{upper, fu};
      upper = fu, Xupper = Xu;
    }
    const double fl = from - look, Xl = value(fl);
    if (!std::isnan(Xl)) {
      if (Xl < 0 && Xlower >= 0) below = Bracket{fl, lower};
      lower = fl, Xlower = Xl;
    }
    std::optional<double> best;
    for (const auto& bracket : {above, below}) {
      if (!bracket) continue;
      const std::optional<double> f =
          rising_zero_detail::refine(valueAndSlope, *bracket, newton, search);
      if (f && (!best || std::fabs(*f - from) < std::fabs(*best - from))) best = f;
    }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace tunex
