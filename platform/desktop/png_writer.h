#pragma once
// Writing the screen as a 640 x 480 RGB PNG, one pixel per screen pixel, in
// the palette in force; each 6-bit component c becomes round(c * 255 / 63).

#include <filesystem>

namespace tunex {

class Screen;

// Throws FileFailure, whose text is one line naming the file, when the file
// cannot be written; an earlier file of that name is then as it was.
void writeScreenPng(const Screen& screen, const std::filesystem::path& file);

}  // namespace tunex
