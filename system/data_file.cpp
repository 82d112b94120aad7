// Reading and saving the data file. A read takes at most kMaxDataFileBytes
// of a regular file. The save is atomic: the line goes to a temporary file
// beside the data file, which replaces the old one only once it is complete
// and on the disk. Until then the old file stays exactly as it was, so a
// full disk or a size limit never costs the user the circuit saved last time.
#include "system/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "system/replacing_file.h"

namespace tunex {
namespace {

// The file's bytes, or why there are none: it cannot be opened or read, or
// it is not a regular file (a pipe or a device named like the data file
// would otherwise stall the start or never end).
struct FileBytes {
  std::optional<std::string> bytes;
  LoadProblem problem = LoadProblem::None;
  int error = 0;
};

FileBytes readBytes(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0)
    return {std::nullopt, errno == ENOENT ? LoadProblem::Missing : LoadProblem::CannotOpen, errno};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = errno;
    ::close(fd);
    return {std::nullopt, LoadProblem::NotAFile, S_ISDIR(info.st_mode) ? EISDIR : error};
  }
  std::string bytes;
  char buffer[4096];
  int error = 0;
  while (bytes.size() < kMaxDataFileBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  ::close(fd);
  if (error != 0) return {std::nullopt, LoadProblem::CannotOpen, error};
  return {std::move(bytes), LoadProblem::None, 0};
}

}  // namespace

LoadReport readDataFile(ResonatorParams& p, const std::filesystem::path& file) {
  LoadReport report;
  try {
    FileBytes got = readBytes(file);
    if (got.bytes) return ParamFile::parseReport(p, *got.bytes);
    report.problem = got.problem;
    report.error = got.error;
  } catch (...) {
    // Out of memory on a huge file: the load fails like any other.
    report.problem = LoadProblem::CannotOpen;
    report.error = ENOMEM;
  }
  p = ResonatorParams{};
  ParamFile::setLoadDefaults(p);
  return report;
}

bool loadDataFile(ResonatorParams& p, const std::filesystem::path& file) {
  return readDataFile(p, file).problem == LoadProblem::None;
}

void saveDataFile(const ResonatorParams& p, const std::filesystem::path& file,
                  ExistingFile existing) {
  ReplacingFile out(file, existing, kNewDataFileMode);
  out.write(ParamFile::formatLine(p));
  out.commit();
}

}  // namespace tunex
