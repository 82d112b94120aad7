#pragma once
// Giving a finished file its name only when no file of that name is there,
// in one step of the file system, so that a file made meanwhile by someone
// else is never overwritten.

#include <filesystem>

namespace tunex {

// Renames from to to unless to exists (as anything: a file, a folder, a
// link): renameat2 with RENAME_NOREPLACE, or where the file system refuses
// that flag, linkWithoutReplacing. Returns 0 when done, EEXIST when the name
// was taken (from then stays as it is), or the system's error number.
int renameWithoutReplacing(const std::filesystem::path& from,
                           const std::filesystem::path& to) noexcept;

// The same by a hard link to, which the system refuses to make over an
// existing name, and the removal of from.
int linkWithoutReplacing(const std::filesystem::path& from,
                         const std::filesystem::path& to) noexcept;

}  // namespace tunex
