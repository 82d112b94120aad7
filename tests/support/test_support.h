#pragma once
// Helpers shared by the tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/resonator_params.h"
#include "display/font.h"
#include "display/screen.h"

namespace tunex::test {

// The console font the program draws with (loaded once).
const Font& consoleFont();

// A screen as the program sets it up at start: opened, the whole-screen
// viewport filled with 7 inside a border of 15, the world window of the
// schematic. Nothing cleared yet.
Screen startupScreen();

// A fresh empty folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The project's source tree (data files the tests compare with).
std::filesystem::path sourceDir();

// Success when every field of a holds the same bits as that field of b; the
// failure names the fields that differ.
::testing::AssertionResult sameBits(const ResonatorParams& a, const ResonatorParams& b);

std::string readFile(const std::filesystem::path& file);
// Every name under a folder with the bytes of its file, the target of its
// link or "(folder)": what a write that fails must leave as it was.
std::map<std::filesystem::path, std::string> folderContents(const std::filesystem::path& dir);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace tunex::test
