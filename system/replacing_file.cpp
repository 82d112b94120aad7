#include "system/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "system/rename_no_replace.h"
#include "system/standard_descriptors.h"
#include "system/temporary_files.h"

namespace tunex {
namespace {

constexpr mode_t kPermissionBits = 0777;
// Links followed to find the file a symbolic link stands for, as the system does.
constexpr int kMaxLinkDepth = 40;
// The temporary file: hidden, named after the file, unique.
constexpr const char* kTempPrefix = ".";
constexpr const char* kTempSuffix = ".XXXXXX";
// Bytes held before they go to the file: a few of the disk's blocks.
constexpr std::size_t kBufferBytes = 64 * std::size_t{1024};

// The umask can only be read by setting it; the program has one thread.
mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The file a write replaces: a symbolic link is followed to the file it
// names, so that the link itself stays in place.
std::filesystem::path followLinks(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  for (int depth = 0;; ++depth) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno == ENOENT) return target;  // a new file (or a link to one)
      throw FileFailure(file, errno);
    }
    if (!S_ISLNK(st.st_mode)) return target;
    if (depth == kMaxLinkDepth) throw FileFailure(file, ELOOP);
    std::error_code ec;
    const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
    if (ec) throw FileFailure(file, ec.value());
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
}

// The name is on the disk only once its folder is: flush that too. 0 or the
// error number.
int syncFolder(const std::filesystem::path& folder) noexcept {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;  // a folder we may write but not read: the file is in place
  // EINVAL: the file system keeps no disk to flush to.
  const int err = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return err;
}

// The file descriptor 1 is open on, under any name. Descriptor 1 that the
// program opened on /dev/null itself is no one's output.
bool isStandardOutput(const struct stat& st) {
  if (standardOutputWasClosed()) return false;
  struct stat out {};
  return ::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == st.st_dev && out.st_ino == st.st_ino;
}

// The standard output, a device or a FIFO: what an output the user names is
// written into rather than replaced.
bool isWrittenInto(const struct stat& st) {
  return S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode) || isStandardOutput(st);
}

}  // namespace

void ReplacingFile::openInto(const struct stat* st) {
  into_ = true;
  buffer_.resize(kBufferBytes);
  if (!st || isStandardOutput(*st)) {
    fd_ = STDOUT_FILENO;
    ownsFd_ = false;
    return;
  }
  // A FIFO waits here for its reader, as it does for any program writing to it.
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) throw FileFailure(file_, errno);
}

ReplacingFile::ReplacingFile(std::filesystem::path file, ExistingFile existing, mode_t newFileMode)
    : file_(std::move(file)), existing_(existing) {
  if (existing_ == ExistingFile::ReplaceOrWriteInto && file_ == kStandardOutputName) {
    if (standardOutputWasClosed())
      throw FileFailure(FailureCode::DeviceIoError, file_, "standard output is closed");
    openInto(nullptr);
    return;
  }
  if (existing_ == ExistingFile::ReplaceOrWriteInto) {
    // The system follows the name as a whole: /dev/fd/1 of a pipe leads to
    // no path that a link could be read to.
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0 && isWrittenInto(st)) {
      openInto(&st);
      return;
    }
  }
  target_ = followLinks(file_);
  folder_ = target_.parent_path();
  if (folder_.empty()) folder_ = ".";
  mode_ = newFileMode & kPermissionBits & ~currentUmask();

  if (existing_ != ExistingFile::Keep) {
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) {
      // Only a plain file is replaced; a folder or a device of that name stays.
      if (!S_ISREG(old.st_mode)) throw FileFailure(file_, S_ISDIR(old.st_mode) ? EISDIR : EACCES);
      // A file the user made read-only is kept, even for root.
      if ((old.st_mode & S_IWUSR) == 0 || ::access(target_.c_str(), W_OK) != 0) {
        const int why = (old.st_mode & S_IWUSR) == 0 ? EACCES : errno;
        throw FileFailure(FailureCode::PathFileAccessError, file_, std::strerror(why), why);
      }
      mode_ = old.st_mode & kPermissionBits;
      keepOwner_ = old.st_uid != ::geteuid() || old.st_gid != ::getegid();
      owner_ = old.st_uid;
      group_ = old.st_gid;
    } else if (errno != ENOENT) {
      throw FileFailure(file_, errno);
    }
  }

  buffer_.resize(kBufferBytes);
  std::string pattern =
      (folder_ / (kTempPrefix + target_.filename().string() + kTempSuffix)).string();
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) throw FileFailure(file_, errno);
  temp_ = std::move(pattern);
  tempSlot_ = noteTemporaryFile(temp_.c_str());
}

ReplacingFile::~ReplacingFile() { discard(); }

int ReplacingFile::writeOut(const char* data, std::size_t size) noexcept {
  while (size > 0) {
    const ssize_t done = ::write(fd_, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (done == 0) return EIO;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return 0;
}

int ReplacingFile::flushBuffer() noexcept {
  const int err = writeOut(buffer_.data(), buffered_);
  buffered_ = 0;
  return err;
}

bool ReplacingFile::tryWrite(const void* data, std::size_t size) noexcept {
  if (failedWith_ != 0 || committed_) return false;
  const char* bytes = static_cast<const char*>(data);
  if (size > buffer_.size() - buffered_) {
    if (const int err = flushBuffer(); err != 0) {
      failedWith_ = err;
      discard();
      return false;
    }
  }
  if (size >= buffer_.size()) {
    // A large chunk goes to the file as it is, without a copy.
    if (const int err = writeOut(bytes, size); err != 0) {
      failedWith_ = err;
      discard();
      return false;
    }
    return true;
  }
  std::copy(bytes, bytes + size, buffer_.data() + buffered_);
  buffered_ += size;
  return true;
}

void ReplacingFile::write(std::string_view bytes) {
  if (committed_) throw FileFailure(FailureCode::IllegalFunctionCall, file_, "written already");
  if (!tryWrite(bytes.data(), bytes.size())) failAgain();
}

CommitOutcome ReplacingFile::commit() {
  if (committed_) throw FileFailure(FailureCode::IllegalFunctionCall, file_, "written already");
  if (failedWith_ != 0) failAgain();
  if (const int err = flushBuffer(); err != 0) failWith(err);
  if (into_) {
    committed_ = true;
    if (ownsFd_ && ::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) {
      failedWith_ = errno;
      throw FileFailure(file_, failedWith_);
    }
    fd_ = -1;
    return CommitOutcome::Written;
  }

  // The old file's owner and mode carry over where the system allows it; a
  // file system without them still gets the file written.
  if (keepOwner_) (void)!::fchown(fd_, owner_, group_);
  (void)!::fchmod(fd_, mode_);
  // EINVAL: the file system keeps no disk to flush to.
  if (::fsync(fd_) != 0 && errno != EINVAL) failWith(errno);
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 && errno != EINTR) failWith(errno);

  if (existing_ != ExistingFile::Keep) {
    if (::rename(temp_.c_str(), target_.c_str()) != 0) failWith(errno);
    forgetTemporaryFile(std::exchange(tempSlot_, -1));
  } else {
    const int err = renameWithoutReplacing(temp_, target_);
    if (err == EEXIST) {
      discard();
      committed_ = true;
      return CommitOutcome::TargetExists;
    }
    if (err != 0) failWith(err);
    forgetTemporaryFile(std::exchange(tempSlot_, -1));
  }
  committed_ = true;
  if (const int err = syncFolder(folder_); err != 0) {
    failedWith_ = err;
    throw FileFailure(file_, err);
  }
  return CommitOutcome::Written;
}

void ReplacingFile::discard() noexcept {
  if (fd_ >= 0 && ownsFd_) ::close(fd_);
  fd_ = -1;
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
  forgetTemporaryFile(std::exchange(tempSlot_, -1));
  temp_.clear();
}

void ReplacingFile::failWith(int errorNumber) {
  failedWith_ = errorNumber;
  discard();
  failAgain();
}

void ReplacingFile::failAgain() const { throw FileFailure(file_, failedWith_); }

void replaceFile(const std::filesystem::path& file, std::string_view bytes, mode_t newFileMode) {
  ReplacingFile out(file, ExistingFile::Replace, newFileMode);
  out.write(bytes);
  out.commit();
}

CommitOutcome writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                           mode_t newFileMode) {
  ReplacingFile out(file, ExistingFile::Keep, newFileMode);
  out.write(bytes);
  return out.commit();
}

}  // namespace tunex
