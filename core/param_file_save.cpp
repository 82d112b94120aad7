// Saving the data file atomically: the line goes to a temporary file beside
// the data file, which replaces the old one only once it is complete and on
// the disk. Until then the old file stays exactly as it was, so a full disk
// or a size limit never costs the user the circuit saved last time.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "core/failure.h"
#include "core/param_file.h"

namespace tunex {
namespace {

// A new data file is readable by all and writable by its owner, less umask.
constexpr mode_t kNewFileMode = 0644;
constexpr mode_t kPermissionBits = 0777;
// Links followed to find the file a symbolic link stands for, as the system does.
constexpr int kMaxLinkDepth = 40;
// The temporary file: hidden, named after the data file, unique.
constexpr const char* kTempPrefix = ".";
constexpr const char* kTempSuffix = ".XXXXXX";

FailureCode failureFor(int err) {
  switch (err) {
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

[[noreturn]] void failWithErrno(int err) { fail(failureFor(err)); }

// The file a save replaces: a symbolic link is followed to the file it
// names, so that the link itself stays in place.
std::filesystem::path saveTarget(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  for (int depth = 0;; ++depth) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno == ENOENT) return target;  // a new file (or a link to one)
      failWithErrno(errno);
    }
    if (!S_ISLNK(st.st_mode)) return target;
    if (depth == kMaxLinkDepth) failWithErrno(ELOOP);
    std::error_code ec;
    const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
    if (ec) failWithErrno(ec.value());
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
}

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A temporary file in the data file's folder, removed again unless it was
// renamed into place.
class TempFile {
 public:
  TempFile(const std::filesystem::path& dir, const std::string& name) {
    std::string pattern = (dir / (kTempPrefix + name + kTempSuffix)).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) failWithErrno(errno);
    path_ = pattern;
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t done = ::write(fd_, bytes.data(), bytes.size());
      if (done < 0) {
        if (errno == EINTR) continue;
        failWithErrno(errno);
      }
      if (done == 0) failWithErrno(EIO);
      bytes.remove_prefix(static_cast<std::size_t>(done));
    }
  }
  // The old file's owner and mode carry over where the system allows it; a
  // file system without them still gets the line saved.
  void setOwnerAndMode(mode_t mode, const struct stat* old) {
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
      (void)!::fchown(fd_, old->st_uid, old->st_gid);
    (void)!::fchmod(fd_, mode);
  }
  void syncAndClose() {
    // EINVAL: the file system keeps no disk to flush to.
    if (::fsync(fd_) != 0 && errno != EINVAL) failWithErrno(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) failWithErrno(errno);
  }
  void renameTo(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) failWithErrno(errno);
    renamed_ = true;
  }

 private:
  int fd_ = -1;
  std::string path_;
  bool renamed_ = false;
};

// The rename is on the disk only once the folder is: flush it too.
void syncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // a folder we may write but not read: the file is in place
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int err = errno;
  ::close(fd);
  if (!synced) failWithErrno(err);
}

}  // namespace

void ParamFile::save(const ResonatorParams& p, const std::filesystem::path& file) {
  const std::string line = formatLine(p);
  const std::filesystem::path target = saveTarget(file);
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) failWithErrno(errno);
  mode_t mode = kNewFileMode & ~currentUmask();
  if (exists) {
    // Only a plain file is replaced; a folder or a device of that name stays.
    if (!S_ISREG(old.st_mode)) failWithErrno(S_ISDIR(old.st_mode) ? EISDIR : EACCES);
    // A data file the user made read-only is kept, even for root.
    if ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0)
      fail(FailureCode::PathFileAccessError);
    mode = old.st_mode & kPermissionBits;
  }

  TempFile temp(dir, target.filename().string());
  temp.writeAll(line);
  temp.setOwnerAndMode(mode, exists ? &old : nullptr);
  temp.syncAndClose();
  temp.renameTo(target);
  syncDirectory(dir);
}

}  // namespace tunex
