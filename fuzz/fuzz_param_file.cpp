// Any bytes as a data file: the load never fails loudly, and whatever it read
// survives a save to a real file and a second load to seven significant
// digits. The saved line is one line of 22 numbers without blanks.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/param_fields.h"
#include "core/param_file.h"
#include "system/data_file.h"

namespace {

// Seven digits round to within half a unit of the seventh digit; reading
// them back rounds once more, to within one unit of the single's last place.
bool sameToSevenDigits(float a, float b) {
  if (a == b) return true;
  const double lastPlace = std::nextafter(std::fabs(b), INFINITY) - std::fabs(b);
  return std::fabs(double(a) - double(b)) <= std::fabs(double(a)) * 5e-7 + lastPlace;
}

using tunex::ParamField;
using tunex::ResonatorParams;

std::filesystem::path dataFile() {
  static const std::filesystem::path file = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tunex-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern) / tunex::kDataFileName;
  }();
  return file;
}

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void checkLineShape(const std::string& line) {
  if (line.size() < 2 || line.substr(line.size() - 2) != "\r\n") std::abort();
  int commas = 0;
  for (std::size_t i = 0; i + 2 < line.size(); ++i) {
    const char c = line[i];
    if (c == ',')
      ++commas;
    else if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+' && c != 'E')
      std::abort();
  }
  if (commas != 21) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tunex;
  ResonatorParams first{};
  ParamFile::parse(first, std::string_view(reinterpret_cast<const char*>(data), size));

  const std::filesystem::path file = dataFile();
  try {
    saveDataFile(first, file);
  } catch (const Failure&) {
    std::abort();  // a writable temporary folder must take any record
  }
  const std::string line = fileBytes(file);
  if (line != ParamFile::formatLine(first)) std::abort();
  checkLineShape(line);

  ResonatorParams second{};
  if (!loadDataFile(second, file)) std::abort();
  for (const auto& [name, f, kind] : kParamFields)
    if (!sameToSevenDigits(first.*f, second.*f)) std::abort();
  return 0;
}
