#include "display/format_using.h"
// placeholder: to be implemented
namespace tunex {
std::string formatUsing(std::string_view, std::span<const float>) { return {}; }
}  // namespace tunex
