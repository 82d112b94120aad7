#include "plot/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tunex {

namespace {

constexpr mode_t kNewFileMode = 0666;
// mkstemp replaces these six characters with a unique name.
constexpr const char* kTempSuffix = ".XXXXXX";

// The umask can only be read by setting it; the program has one thread.
mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path file) : file_(std::move(file)) {
  // Hidden and beside the target, so that the rename stays on one file system.
  std::filesystem::path temp =
      file_.parent_path() / ("." + file_.filename().string() + kTempSuffix);
  std::string name = temp.string();
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) fail(std::strerror(errno));
  if (::fchmod(fd_, kNewFileMode & ~currentUmask()) != 0) {
    // The destructor does not run for a constructor that throws.
    const int error = errno;
    ::close(fd_);
    ::unlink(name.c_str());
    fail(std::strerror(error));
  }
  temp_ = name;
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

bool ReplacingFile::write(const unsigned char* data, std::size_t size) {
  if (!writeError_.empty()) return false;
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      writeError_ = std::strerror(errno);
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void ReplacingFile::commit() {
  if (!writeError_.empty()) fail(writeError_);
  if (::fsync(fd_) != 0) fail(std::strerror(errno));
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) fail(std::strerror(errno));
  if (std::rename(temp_.c_str(), file_.c_str()) != 0) fail(std::strerror(errno));
  committed_ = true;
}

void ReplacingFile::fail(const std::string& reason) {
  throw std::runtime_error("cannot write " + file_.string() + ": " + reason);
}

}  // namespace tunex
