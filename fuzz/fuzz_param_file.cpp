// Any bytes as a data file: the load never fails loudly, and whatever it read
// survives a save and a second load to seven significant digits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/param_file.h"

namespace {

bool sameToSevenDigits(float a, float b) {
  if (a == b) return true;
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= scale * 5e-7f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tunex;
  ResonatorParams first{};
  ParamFile::parse(first, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string line = ParamFile::formatLine(first);
  ResonatorParams second{};
  if (!ParamFile::parse(second, line)) std::abort();
#define TUNEX_SAME(f) \
  if (!sameToSevenDigits(first.f, second.f)) std::abort();
  TUNEX_SAME(Er) TUNEX_SAME(h) TUNEX_SAME(t) TUNEX_SAME(w) TUNEX_SAME(l) TUNEX_SAME(fo)
  TUNEX_SAME(sLambda) TUNEX_SAME(Zo) TUNEX_SAME(C1) TUNEX_SAME(C2) TUNEX_SAME(C3) TUNEX_SAME(Ct)
  TUNEX_SAME(Cv1) TUNEX_SAME(Cv2) TUNEX_SAME(Cv3) TUNEX_SAME(Cs) TUNEX_SAME(L1) TUNEX_SAME(L2)
  TUNEX_SAME(L3) TUNEX_SAME(Lt) TUNEX_SAME(Lv) TUNEX_SAME(Ls)
#undef TUNEX_SAME
  return 0;
}
