#include "display/draw_macro.h"
// placeholder: to be implemented
namespace tunex {
void DrawMacro::run(Screen&, std::string_view, std::optional<int>) {}
}  // namespace tunex
