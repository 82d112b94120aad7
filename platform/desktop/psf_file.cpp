#include "platform/desktop/psf_file.h"

#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/psf_font.h"

namespace tunex {

Font loadPsfFont(const std::filesystem::path& file) {
  // gzread reads plain files as they are, so one path serves both forms.
  gzFile in = gzopen(file.c_str(), "rb");
  if (!in) throw std::runtime_error("cannot open font " + file.string());
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[16384];
  int n = 0;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + n);
    if (bytes.size() > (1u << 22)) break;  // no console font is this large
  }
  const bool failed = n < 0;
  gzclose(in);
  if (failed) throw std::runtime_error("cannot read font " + file.string());
  try {
    return parsePsfFont(bytes);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

}  // namespace tunex
