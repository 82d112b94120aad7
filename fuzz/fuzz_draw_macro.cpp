// Any command text: DrawMacro draws inside the screen or refuses the text.
#include <cstdint>
#include <string_view>

#include "display/draw_macro.h"
#include "display/failure.h"
#include "display/screen.h"
#include "platform/psf_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tunex::Screen screen(tunex::loadPsfFont(tunex::kDefaultFontPath));
  screen.open();
  screen.setGraphicsViewport(0, 0, 639, 479, 7, 15);
  screen.setWorldWindow(0, 0, 639, 479);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    tunex::DrawMacro::run(screen, text, size ? data[0] : 3);
  } catch (const tunex::Failure&) {
  }
  return 0;
}
