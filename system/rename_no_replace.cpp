#include "system/rename_no_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tunex {

int linkWithoutReplacing(const std::filesystem::path& from,
                         const std::filesystem::path& to) noexcept {
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  // The file has its name; a second name left over would only be hidden clutter.
  (void)::unlink(from.c_str());
  return 0;
}

#ifdef __EMSCRIPTEN__

// The page's file system has neither renameat2 nor hard links, and nothing
// but the page itself writes to it, in one thread: no file can appear between
// the look and the rename.
int renameWithoutReplacing(const std::filesystem::path& from,
                           const std::filesystem::path& to) noexcept {
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

#else

int renameWithoutReplacing(const std::filesystem::path& from,
                           const std::filesystem::path& to) noexcept {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL: a file system without the flag (NFS, some FUSE ones); ENOSYS: a
  // kernel or a sandbox without the call.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  return linkWithoutReplacing(from, to);
}

#endif

}  // namespace tunex
