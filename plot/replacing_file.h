#pragma once
// A file written under a temporary name beside its final name and renamed
// over it only when complete, so that a failed write leaves neither a
// partial file nor a damaged earlier one. The new file gets the permissions
// of any new file (0666 narrowed by the umask). It knows nothing of what it
// holds.

#include <cstddef>
#include <filesystem>
#include <string>

namespace tunex {

class ReplacingFile {
 public:
  // Creates the temporary file. Throws std::runtime_error with the reason.
  explicit ReplacingFile(std::filesystem::path file);
  // Removes the temporary file unless commit() has renamed it.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Appends bytes; false on failure, with the reason kept for commit().
  bool write(const unsigned char* data, std::size_t size);
  // The reason the first failed write failed, or empty.
  const std::string& writeError() const { return writeError_; }
  // Flushes to the disk and renames the file to its final name. Throws
  // std::runtime_error with the reason of the first failure, of a write
  // before or of its own.
  void commit();

 private:
  [[noreturn]] void fail(const std::string& reason);

  std::filesystem::path file_, temp_;
  int fd_ = -1;
  std::string writeError_;
  bool committed_ = false;
};

}  // namespace tunex
