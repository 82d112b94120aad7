#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/param_fields.h"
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

std::filesystem::path sourceDir() { return TUNEX_TEST_SOURCE_DIR; }

::testing::AssertionResult sameBits(const ResonatorParams& a, const ResonatorParams& b) {
  std::string differing;
  for (const NamedField& f : kParamFields) {
    if (std::bit_cast<std::uint32_t>(a.*f.field) == std::bit_cast<std::uint32_t>(b.*f.field))
      continue;
    std::ostringstream s;
    s.precision(9);
    s << " " << f.name << " " << a.*f.field << " vs " << b.*f.field;
    differing += s.str();
  }
  if (differing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "fields differ:" << differing;
}

std::map<std::filesystem::path, std::string> folderContents(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::map<fs::path, std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const fs::file_status st = e.symlink_status();
    all[e.path()] = fs::is_symlink(st)        ? "-> " + fs::read_symlink(e.path()).string()
                    : fs::is_regular_file(st) ? readFile(e.path())
                                              : "(folder)";
  }
  return all;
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
