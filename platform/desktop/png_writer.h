#pragma once
// Writing the screen as a 640 x 480 RGB PNG, one pixel per screen pixel, in
// the palette in force; each 6-bit component c becomes round(c * 255 / 63).

#include <filesystem>

namespace tunex {

class Screen;

// Throws std::runtime_error when the file cannot be written.
void writeScreenPng(const Screen& screen, const std::filesystem::path& file);

}  // namespace tunex
