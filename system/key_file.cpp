/*
 * Reads a whole key script into memory, or reports why it can't. The kind of file is checked by
 * name and again on the open descriptor, then a loop gathers chunks until end of file. Failures
 * come back as values with empty text, which reason() turns into words.
 */
#include "system/key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tunex {
namespace {

bool isReadable(const struct stat& st) { return S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode); }

KeyFileText problem(KeyFileProblem what, int error = 0) { return {{}, what, error}; }

KeyFileText kindProblem(const struct stat& st) {
  return problem(S_ISDIR(st.st_mode) ? KeyFileProblem::Folder : KeyFileProblem::NotAFileOrPipe);
}

}  // namespace

KeyFileText readKeyFile(const std::filesystem::path& file) {
  // What the name is comes first: opening a device or a folder to read it
  // could hang or read for ever.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return problem(KeyFileProblem::CannotRead, errno);
  if (!isReadable(st)) return kindProblem(st);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return problem(KeyFileProblem::CannotRead, errno);
  // The name may have changed hands between the look and the open.
  if (::fstat(fd, &st) != 0 || !isReadable(st)) {
    ::close(fd);
    return kindProblem(st);
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    // A pipe may give fewer bytes than asked, so only 0 ends the loop; an interrupted read is
    // tried again.
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Saved first, since close() may change errno.
      const int error = errno;
      ::close(fd);
      return problem(KeyFileProblem::CannotRead, error);
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    // Checked after each chunk, so text passes the limit by at most 4096 bytes: 256 full chunks
    // make 1048576 and are accepted, one byte more is not.
    if (text.size() > kMaxKeyFileBytes) {
      ::close(fd);
      return problem(KeyFileProblem::TooLong);
    }
  }
  ::close(fd);
  return {std::move(text), KeyFileProblem::None, 0};
}

std::string KeyFileText::reason() const {
  switch (problem) {
    case KeyFileProblem::None: return "read";
    case KeyFileProblem::CannotRead: return std::strerror(error);
    case KeyFileProblem::Folder: return "it is a folder";
    case KeyFileProblem::NotAFileOrPipe: return "it is a device, not a file or a pipe";
    case KeyFileProblem::TooLong:
      return "it holds more than " + std::to_string(kMaxKeyFileBytes) + " bytes";
  }
  return "unreadable";
}

}  // namespace tunex
