// Any typed line: parseNumber never reads past the line, and a number it
// reads ends where the text says it does.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/parse_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= line.size() && start < 4; ++start) {
    const tunex::ParsedNumber n = tunex::parseNumber(line, start);
    if (n.end > line.size() || n.end < start) std::abort();
    if (!n.found && (n.end != start || n.value != 0)) std::abort();
  }
  return 0;
}
