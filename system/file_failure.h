#pragma once
// A file that could not be written. To the interactive program it is a
// Failure like any other: its code takes the failure path, which shows
// nothing. To the batch modes its text is the one line they print, naming
// the file and the system's reason: "cannot write curve.png: No space left
// on device".

#include <filesystem>
#include <string>

#include "core/failure.h"

namespace tunex {

// The code of a system error met while writing a file: a full disk, a quota
// or a size limit is DiskFull; a path, a permission, a read-only file system
// or a name taken by something that is no file is PathFileAccessError;
// anything else DeviceIoError.
FailureCode fileFailureCode(int errorNumber);

class FileFailure : public Failure {
 public:
  // A system error: its code as fileFailureCode gives it, strerror's reason.
  FileFailure(const std::filesystem::path& file, int errorNumber);
  // A reason of the program's own (an image that could not be encoded, a
  // name it does not write to), or a system error under a code of its own.
  FileFailure(FailureCode code, const std::filesystem::path& file, std::string reason,
              int errorNumber = 0);

  // The file as the caller named it (a symbolic link, not what it names).
  const std::filesystem::path& file() const noexcept { return file_; }
  // "No space left on device", "Permission denied", "a plot is a .png or .svg file".
  const std::string& reason() const noexcept { return reason_; }
  // The system error number, or 0 when the reason is the program's own.
  int errorNumber() const noexcept { return errorNumber_; }

 private:
  std::filesystem::path file_;
  std::string reason_;
  int errorNumber_ = 0;
};

}  // namespace tunex
