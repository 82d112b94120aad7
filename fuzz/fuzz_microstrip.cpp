// Any substrate, target impedance and electrical length as raw singles: the
// width search ends (with a width, the nearest width across a step, out of
// reach, or a calculation failure) and never claims more than it holds. A
// width it finds, printed with its decimals and read back, is that width and
// gives the target within 0.01 ohm; a nearest width lies in a real step of
// the impedance; out of reach means beyond the range it reports. The length
// for an electrical length, printed and read back, is the length given.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_line.h"
#include "core/microstrip_synthesis.h"

namespace {

using namespace tunex;

float readBack(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) std::abort();
  return value;
}

void checkWidth(float Er, float h, float t, float target) {
  WidthSynthesis r;
  try {
    r = synthesizeWidth(Er, h, t, target);
  } catch (const Failure&) {
    return;
  }
  switch (r.outcome) {
    case WidthOutcome::Found: {
      if (r.decimals < 4 || readBack(fixedText(r.w, r.decimals)) != r.w) std::abort();
      const MicrostripLine line = analyzeMicrostrip({Er, h, t, r.w});
      if (line.Zo != r.line.Zo || !(std::fabs(line.Zo - double{target}) <= 0.01)) std::abort();
      break;
    }
    case WidthOutcome::NearestWidth:
      if (!(r.jump.narrowZo > target && target > r.jump.wideZo)) std::abort();
      if (r.line.Zo != analyzeMicrostrip({Er, h, t, r.w}).Zo) std::abort();
      break;
    case WidthOutcome::OutOfReach:
      if (target >= r.reach.lowestZo && target <= r.reach.highestZo) std::abort();
      break;
  }
}

void checkLength(double sLambda, float fo, float velocityFactor) {
  try {
    const LengthSynthesis r = synthesizeLength(sLambda, fo, velocityFactor);
    if (std::isfinite(r.l) && readBack(fixedText(r.l, r.decimals)) != r.l) std::abort();
  } catch (const Failure&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float v[6] = {};
  std::memcpy(v, data, size < sizeof v ? size : sizeof v);
  checkWidth(v[0], v[1], v[2], v[3]);
  checkLength(v[4], v[5], 0.5f);
  return 0;
}
