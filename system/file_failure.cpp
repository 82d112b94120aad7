#include "system/file_failure.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace tunex {

namespace {

std::string lineFor(const std::filesystem::path& file, const std::string& reason) {
  return "cannot write " + file.string() + ": " + reason;
}

}  // namespace

FailureCode fileFailureCode(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FailureCode::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
    case ETXTBSY:
    case EEXIST:
    case EBUSY:
    case EXDEV: return FailureCode::PathFileAccessError;
    default: return FailureCode::DeviceIoError;
  }
}

FileFailure::FileFailure(const std::filesystem::path& file, int errorNumber)
    : FileFailure(fileFailureCode(errorNumber), file, std::strerror(errorNumber), errorNumber) {}

FileFailure::FileFailure(FailureCode code, const std::filesystem::path& file, std::string reason,
                         int errorNumber)
    : Failure(code, lineFor(file, reason)),
      file_(file),
      reason_(std::move(reason)),
      errorNumber_(errorNumber) {}

}  // namespace tunex
