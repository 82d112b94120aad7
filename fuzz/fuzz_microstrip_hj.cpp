// Any line as it is built, from raw singles: the record's Er, h, t, w and
// fo, a target impedance, tan delta, rho, the roughness and a dispersion.
// The evaluation gives finite numbers of the right sign, or a Failure, and
// fails for every line outside the model's domain or options it does not
// take; it is valid exactly when it has no warnings. The width search ends;
// a width it gives reads back from its printed decimals, and is found
// exactly when it gives the target within 0.01 ohm at fo; an unreachable
// target lies outside the range reported.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/decimal_text.h"
#include "core/digit_scan.h"
#include "core/failure.h"
#include "core/microstrip_hj.h"
#include "core/microstrip_hj_synthesis.h"
#include "core/microstrip_synthesis.h"

namespace {

using namespace tunex;

void check(bool holds) {
  if (!holds) std::abort();
}

void checkPoint(const HjLine& line, const HjLinePoint& p) {
  for (double v : {p.Zo, p.eeff, p.ZoStatic, p.eeffStatic, p.skinDepth, p.alphaC, p.alphaD, p.q})
    check(std::isfinite(v));
  check(p.Zo > 0 && p.ZoStatic > 0 && p.skinDepth > 0 && p.alphaC > 0 && p.alphaD >= 0 && p.q > 0);
  check(p.valid() == rangeWarnings(line, p).empty());
}

void checkWidth(const HjLine& line, double fMHz, float target) {
  HjWidthSynthesis r;
  try {
    r = synthesizeHjWidth(line, fMHz, target);
  } catch (const Failure&) {
    return;
  }
  if (r.outcome == HjWidthOutcome::OutOfReach) {
    check(!(target >= r.reach.lowestZo && target <= r.reach.highestZo));
    return;
  }
  const std::string text = fixedText(r.w, r.decimals);
  check(r.decimals >= 4 && digitsToSingle(text, DigitRadix::Decimal, false) == r.w);
  HjLine printed = line;
  printed.w = r.w;
  check(evaluateHjLine(printed, fMHz).Zo == r.point.Zo);
  check((std::fabs(r.point.Zo - double{target}) <= 0.01) == (r.outcome == HjWidthOutcome::Found));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float v[9] = {};
  std::uint8_t dispersion = 0;
  std::memcpy(v, data, size < sizeof v ? size : sizeof v);
  if (size > sizeof v) dispersion = data[sizeof v];
  const HjLine line{
      v[0], v[1], v[2], v[3], {v[6], v[7], v[8], static_cast<Dispersion>(dispersion % 3)}};
  const double fMHz = v[4];
  const bool taken = outOfDomainInput(line, fMHz).empty() && !optionsError(line.options);
  try {
    const HjLinePoint point = evaluateHjLine(line, fMHz);
    check(taken);
    checkPoint(line, point);
  } catch (const Failure&) {
    return 0;
  }
  checkWidth(line, fMHz, v[5]);
  return 0;
}
