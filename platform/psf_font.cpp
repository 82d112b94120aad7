#include "platform/psf_font.h"

#include <stdexcept>

namespace tunex {

namespace {

constexpr std::uint8_t kPsf1Magic0 = 0x36, kPsf1Magic1 = 0x04;
constexpr std::uint32_t kPsf2Magic = 0x864ab572;

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

Font glyphsFrom(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count,
                std::size_t glyphBytes) {
  if (count < Font::kGlyphs) throw std::runtime_error("font has fewer than 256 glyphs");
  if (glyphBytes != Font::kHeight) throw std::runtime_error("font glyphs are not 8 x 16");
  if (bytes.size() < offset + Font::kGlyphs * glyphBytes)
    throw std::runtime_error("font file is truncated");
  Font font;
  for (int c = 0; c < Font::kGlyphs; ++c)
    for (int r = 0; r < Font::kHeight; ++r) font.glyphs[c][r] = bytes[offset + c * glyphBytes + r];
  return font;
}

}  // namespace

Font parsePsfFont(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 4 && bytes[0] == kPsf1Magic0 && bytes[1] == kPsf1Magic1) {
    const std::size_t count = (bytes[2] & 0x01) ? 512 : 256;
    return glyphsFrom(bytes, 4, count, bytes[3]);
  }
  if (bytes.size() >= 32 && le32(bytes, 0) == kPsf2Magic) {
    const std::uint32_t headerSize = le32(bytes, 8), count = le32(bytes, 16),
                        glyphBytes = le32(bytes, 20), height = le32(bytes, 24),
                        width = le32(bytes, 28);
    if (width != Font::kWidth || height != Font::kHeight)
      throw std::runtime_error("font glyphs are not 8 x 16");
    return glyphsFrom(bytes, headerSize, count, glyphBytes);
  }
  throw std::runtime_error("not a PSF console font");
}

}  // namespace tunex
