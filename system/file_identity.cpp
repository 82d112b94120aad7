#include "system/file_identity.h"

#include <sys/stat.h>

namespace tunex {

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& file) noexcept {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

}  // namespace tunex
