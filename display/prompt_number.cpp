#include "display/prompt_number.h"
// placeholder: to be implemented
namespace tunex {
float promptNumber(Screen&, KeySource&, std::string_view) { return 0; }
}  // namespace tunex
