#pragma once
// The screen's files in the program: the console font it is drawn with
// (gzip) and its PNG pictures, which need zlib and libpng. They are the
// program's screen-files module, loaded when an interactive run starts, so
// that a batch command starts without those libraries.

#include <filesystem>

#include "display/font.h"

namespace tunex {

class Screen;

// What the module gives: its exported kScreenFilesEntry, the functions of
// platform/desktop/psf_file.h and png_writer.h.
struct ScreenFilesModule {
  Font (*loadFont)(const std::filesystem::path& file) = nullptr;
  void (*writePng)(const Screen& screen, const std::filesystem::path& file) = nullptr;
};
inline constexpr const char* kScreenFilesModuleName = "screen-files";
inline constexpr const char* kScreenFilesEntry = "tunexScreenFilesModule";

}  // namespace tunex
