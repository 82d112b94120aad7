#pragma once
// The 256 glyphs of 8 x 16 pixels (code page 437 order) that the screen
// draws characters with. Row r of glyph c is glyphs[c][r]; bit 7 is the
// leftmost pixel. Reading a font file is the platform's job.

#include <array>
#include <cstdint>

namespace tunex {

struct Font {
  static constexpr int kGlyphs = 256, kWidth = 8, kHeight = 16;
  std::array<std::array<std::uint8_t, kHeight>, kGlyphs> glyphs{};
};

}  // namespace tunex
