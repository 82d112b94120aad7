// Any command text: DrawMacro draws inside the graphics viewport or refuses
// the text. Nothing outside the viewport changes, and the drawing colour
// stays an attribute.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "display/draw_macro.h"
#include "display/screen.h"
#include "platform/desktop/psf_file.h"

namespace {

// A viewport inside the screen, so that clipping at every edge shows.
constexpr int kLeft = 100, kTop = 50, kRight = 539, kBottom = 429;
constexpr int kFill = 7, kBorder = 15;

bool insideViewport(int x, int y) { return x >= kLeft && x <= kRight && y >= kTop && y <= kBottom; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tunex;
  static Screen screen(loadPsfFont(kDefaultFontPath));
  screen.open();
  screen.setGraphicsViewport(kLeft, kTop, kRight, kBottom, kFill, kBorder);
  screen.setWorldWindow(0, 0, 639, 479);
  const std::vector<std::uint8_t> before = screen.raster();

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    DrawMacro::run(screen, text, size ? data[0] : 3);
  } catch (const Failure&) {
  }

  if (screen.drawingColor() < 0 || screen.drawingColor() > 15) std::abort();
  const std::vector<std::uint8_t>& after = screen.raster();
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * kScreenWidth;
    if (std::memcmp(&before[row], &after[row], kScreenWidth) == 0) continue;
    for (int x = 0; x < kScreenWidth; ++x)
      if (before[row + x] != after[row + x] && !insideViewport(x, y)) std::abort();
  }
  return 0;
}
