#pragma once
// The screen's attributes turned into 0xRRGGBB pixels through the palette in
// force at that moment, so that a palette change recolours everything
// already drawn. Each 6-bit component c becomes round(c * 255 / 63), as in
// the PNG screenshots.

#include <array>
#include <cstdint>
#include <span>

#include "display/screen.h"

namespace tunex {

constexpr std::uint8_t component8(std::uint8_t c6) {
  return static_cast<std::uint8_t>((c6 * 255 + 31) / 63);
}

inline std::array<std::uint32_t, kPaletteSize> paletteRgb(const Screen& screen) {
  std::array<std::uint32_t, kPaletteSize> rgb{};
  for (int i = 0; i < kPaletteSize; ++i) {
    const Rgb6 c = screen.palette()[i];
    rgb[i] = std::uint32_t{component8(c.r)} << 16 | std::uint32_t{component8(c.g)} << 8 |
             component8(c.b);
  }
  return rgb;
}

// out holds kScreenWidth * kScreenHeight pixels, row by row.
inline void renderFrame(const Screen& screen, std::span<std::uint32_t> out) {
  const auto rgb = paletteRgb(screen);
  const auto& raster = screen.raster();
  for (std::size_t i = 0; i < raster.size() && i < out.size(); ++i)
    out[i] = rgb[raster[i] & (kPaletteSize - 1)];
}

}  // namespace tunex
