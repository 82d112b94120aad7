#pragma once
// Reading a Linux console font (PSF1 or PSF2, optionally gzip-compressed)
// with at least 256 glyphs of 8 x 16 pixels; any other font is refused.
// The first 256 glyphs are taken in code page 437 order; a Unicode table is
// not read.

#include <cstdint>
#include <filesystem>
#include <span>

#include "display/font.h"

namespace tunex {

// Where Debian's console-data package puts its code page 437 font.
inline constexpr const char* kDefaultFontPath = "/usr/share/consolefonts/default8x16.psf.gz";

// Throws std::runtime_error with a one-line reason.
Font parsePsfFont(std::span<const std::uint8_t> bytes);
Font loadPsfFont(const std::filesystem::path& file);

}  // namespace tunex
