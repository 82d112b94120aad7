#pragma once
// Reading a Linux console font (PSF1 or PSF2) from its bytes, with at least
// 256 glyphs of 8 x 16 pixels; any other font is refused. The first 256
// glyphs are taken in code page 437 order; a Unicode table is not read.
// Needs no zlib: the desktop unpacks a gzip-compressed font file first
// (platform/desktop/psf_file.h), the web page embeds its font uncompressed.

#include <cstdint>
#include <span>

#include "display/font.h"

namespace tunex {

// Throws std::runtime_error with a one-line reason.
Font parsePsfFont(std::span<const std::uint8_t> bytes);

}  // namespace tunex
