// Any template and values: formatUsing either fills it or refuses a template
// without a field; it never crashes or runs away. A single field filled with
// a finite value is exactly as wide as the field, or marked with "%" when the
// number does not fit, and reads back as the value rounded to its decimals.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "display/format_using.h"

namespace {

void checkOneField(int before, int after, bool point, float value) {
  std::string field(static_cast<std::size_t>(before), '#');
  if (point) field += '.' + std::string(static_cast<std::size_t>(after), '#');
  if (field.empty() || field.back() != '#') return;  // not a field
  const std::string out = tunex::formatUsing(field, {value});
  if (!std::isfinite(value) || out[0] == '%') return;
  if (out.size() != field.size()) std::abort();
  const double read = std::strtod(out.c_str(), nullptr);
  const double decimals = point ? after : 0;
  const double tolerance = 0.5 * std::pow(10.0, -decimals) + std::fabs(double(value)) * 1e-15;
  if (std::fabs(read - double(value)) > tolerance * (1 + 1e-12)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t count = data[0] % 4;
  if (size < 1 + count * sizeof(float)) return 0;
  std::vector<float> values(count);
  if (count > 0) std::memcpy(values.data(), data + 1, count * sizeof(float));
  const std::size_t used = 1 + count * sizeof(float);
  const std::string_view tmpl(reinterpret_cast<const char*>(data + used), size - used);
  try {
    const std::string text = tunex::formatUsing(tmpl, values);
    (void)text;
  } catch (const tunex::Failure&) {
  }
  // The first byte also shapes one plain field for each value.
  const int before = data[0] / 4 % 16, after = data[0] / 64;
  for (const float v : values) checkOneField(before, after, before % 3 != 0, v);
  return 0;
}
