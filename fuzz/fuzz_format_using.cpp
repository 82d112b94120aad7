// Any template and values: formatUsing either fills it or refuses a template
// without a field; it never crashes or runs away.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "display/failure.h"
#include "display/format_using.h"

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
  return 0;
}
