#include "display/parse_number.h"
// placeholder: to be implemented
namespace tunex {
ParsedNumber parseNumber(std::string_view, std::size_t start) { return {0, start, false}; }
}  // namespace tunex
