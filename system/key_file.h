#pragma once
// Reading a key script named on the command line (--keys-file): a regular
// file, a pipe or a FIFO (a FIFO waits for its writer, as any reader of it
// does), up to kMaxKeyFileBytes. A folder, a device (/dev/zero would never
// end) or a longer file gives no script at all.

#include <cstddef>
#include <filesystem>
#include <string>

namespace tunex {

// Far beyond any session typed or generated: a key script of a million bytes.
inline constexpr std::size_t kMaxKeyFileBytes = std::size_t{1} << 20;

enum class KeyFileProblem { None, CannotRead, Folder, NotAFileOrPipe, TooLong };

struct KeyFileText {
  std::string text;  // the script, when problem is None
  KeyFileProblem problem = KeyFileProblem::None;
  int error = 0;  // errno of a file that could not be opened or read
  // "it is a folder", "No such file or directory", ...
  std::string reason() const;
};

KeyFileText readKeyFile(const std::filesystem::path& file);

}  // namespace tunex
