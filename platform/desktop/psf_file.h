#pragma once
// Reading a console font file, plain or gzip-compressed, as
// platform/psf_font.h reads its bytes.

#include <filesystem>

#include "display/font.h"

namespace tunex {

// Where Debian's console-data package puts its code page 437 font.
inline constexpr const char* kDefaultFontPath = "/usr/share/consolefonts/default8x16.psf.gz";

// Throws std::runtime_error with a one-line reason, naming the file.
Font loadPsfFont(const std::filesystem::path& file);

}  // namespace tunex
