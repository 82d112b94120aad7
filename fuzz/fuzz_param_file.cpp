// Any bytes as a data file: the load never fails loudly, and whatever it read
// survives a save and a second load to seven significant digits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/param_file.h"

namespace {

// Seven digits round to within half a unit of the seventh digit; reading
// them back rounds once more, to within one unit of the single's last place.
bool sameToSevenDigits(float a, float b) {
  if (a == b) return true;
  const double lastPlace = std::nextafter(std::fabs(b), INFINITY) - std::fabs(b);
  return std::fabs(double(a) - double(b)) <= std::fabs(double(a)) * 5e-7 + lastPlace;
}

using tunex::ParamField;
using tunex::ResonatorParams;
const ParamField kFields[] = {
    &ResonatorParams::Er,  &ResonatorParams::h,   &ResonatorParams::t,       &ResonatorParams::w,
    &ResonatorParams::l,   &ResonatorParams::fo,  &ResonatorParams::sLambda, &ResonatorParams::Zo,
    &ResonatorParams::C1,  &ResonatorParams::C2,  &ResonatorParams::C3,      &ResonatorParams::Ct,
    &ResonatorParams::Cv1, &ResonatorParams::Cv2, &ResonatorParams::Cv3,     &ResonatorParams::Cs,
    &ResonatorParams::L1,  &ResonatorParams::L2,  &ResonatorParams::L3,      &ResonatorParams::Lt,
    &ResonatorParams::Lv,  &ResonatorParams::Ls};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tunex;
  ResonatorParams first{};
  ParamFile::parse(first, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string line = ParamFile::formatLine(first);
  ResonatorParams second{};
  if (!ParamFile::parse(second, line)) std::abort();
  for (ParamField f : kFields)
    if (!sameToSevenDigits(first.*f, second.*f)) std::abort();
  return 0;
}
