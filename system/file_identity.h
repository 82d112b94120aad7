#pragma once
// Whether two names lead to one file: the same device and inode, whatever
// links, folders or spellings lie between, so that an output that would
// overwrite the data file just read is known for what it is.

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace tunex {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The file a name leads to, its links followed; nothing when there is none.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& file) noexcept;

}  // namespace tunex
