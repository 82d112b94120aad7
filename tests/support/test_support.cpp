#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/desktop/psf_file.h"
#include "screens/screen_setup.h"

namespace tunex::test {

const Font& consoleFont() {
  static const Font font = loadPsfFont(kDefaultFontPath);
  return font;
}

Screen startupScreen() {
  Screen screen(consoleFont());
  setUpScreen(screen);
  return screen;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tunex-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace tunex::test
