#include "core/number_text.h"
// placeholder: to be implemented
namespace tunex {
std::string numberText(float) { return "0"; }
}  // namespace tunex
