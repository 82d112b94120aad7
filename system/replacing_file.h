#pragma once
// Every file the program writes goes through one ReplacingFile: the bytes go
// to a temporary file beside it, which takes the file's name only once it is
// complete and on the disk. Until then a file of that name stays exactly as
// it was, so a full disk, a size limit or a crash never leaves a partial file
// nor costs the user an earlier one. It knows nothing of what it writes.
//
// The temporary file is hidden and named after the file (".tunex1.dat.Ab3xYz"),
// created anew with only its owner's permissions and closed on exec; it gets
// its final mode just before it takes the name: the mode of the file it
// replaces, or for a new file the mode the caller gives, less the umask. A
// symbolic link is followed to the file it names, so that the link stays,
// and that file is replaced in its own folder.
//
// An output the user names (ExistingFile::ReplaceOrWriteInto) may also be
// something that is no file to replace: the standard output under another
// name (/dev/stdout, /dev/fd/1, or a name of the file it was opened on),
// which is written through descriptor 1 itself, not opened again, so that a
// log opened with >> keeps what it held; or a device or a FIFO, which is
// opened and written as it is, as other tools do; "-" is the standard
// output too. What such an output has taken cannot be taken back when the
// run fails later.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "system/file_failure.h"

namespace tunex {

// The name that stands for the standard output on the command line.
inline constexpr std::string_view kStandardOutputName = "-";

// The permissions of any new file: read and write for all, less the umask.
inline constexpr mode_t kNewFileMode = 0666;

// What commit() does when a file of the name is there.
enum class ExistingFile {
  Replace,             // the new file takes its place, with its mode and owner
  Keep,                // it stays as it is and the new file is dropped, even if it
                       // appeared only while the new one was written
  ReplaceOrWriteInto,  // as Replace for a file; the standard output, a device
                       // or a FIFO is written into as it is
};

enum class CommitOutcome {
  Written,       // the file is in place and on the disk
  TargetExists,  // ExistingFile::Keep found the name taken: both files are as they were
};

class ReplacingFile {
 public:
  // Creates the temporary file, or opens what ReplaceOrWriteInto writes
  // into. Throws FileFailure when the file cannot be written: its folder is
  // missing or refuses a new file, the name is taken by a folder or (but for
  // ReplaceOrWriteInto) a device, or (Replace) the file there is read-only,
  // which is kept even for root.
  explicit ReplacingFile(std::filesystem::path file, ExistingFile existing = ExistingFile::Replace,
                         mode_t newFileMode = kNewFileMode);
  // Removes the temporary file unless commit() gave it the name.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Appends bytes as they come; a buffer of a fixed size holds them on the
  // way, so a file of any length streams. Throws FileFailure; the temporary
  // file is then gone, and every later write and commit() throws the same.
  void write(std::string_view bytes);
  // The same for a callback that must not throw (cairo's write function):
  // false on failure, whose FileFailure commit() then throws.
  bool tryWrite(const void* data, std::size_t size) noexcept;
  // True once a write or commit() has failed.
  bool failed() const noexcept { return failedWith_ != 0; }

  // Writes what the buffer holds, syncs the file, gives it its mode, gives
  // it the name and syncs the folder. Throws FileFailure (a failed
  // tryWrite's or its own); the temporary file is then gone and the file of
  // that name as it was, except when only the folder's sync failed: the new
  // file is then in place but may not survive a crash.
  CommitOutcome commit();

  // The file as the caller named it.
  const std::filesystem::path& file() const noexcept { return file_; }
  // True when the bytes go straight into the standard output, a device or
  // a FIFO rather than to a file that takes the name on commit().
  bool writesInto() const noexcept { return into_; }

 private:
  int writeOut(const char* data, std::size_t size) noexcept;
  int flushBuffer() noexcept;
  void discard() noexcept;
  // Opens what ReplaceOrWriteInto writes into: the file of st, or with no
  // st the standard output.
  void openInto(const struct stat* st);
  [[noreturn]] void failWith(int errorNumber);
  [[noreturn]] void failAgain() const;

  std::filesystem::path file_;
  std::filesystem::path target_;  // file_, its links followed
  std::filesystem::path folder_;
  std::string temp_;   // empty once removed or renamed
  int tempSlot_ = -1;  // its place in the table a signal's handler clears
  ExistingFile existing_;
  mode_t mode_ = 0;
  bool keepOwner_ = false;  // the file it replaces belongs to someone else
  uid_t owner_ = 0;
  gid_t group_ = 0;
  int fd_ = -1;
  bool into_ = false;   // writes into the standard output, a device or a FIFO
  bool ownsFd_ = true;  // false for descriptor 1, which stays open
  std::vector<char> buffer_;
  std::size_t buffered_ = 0;
  int failedWith_ = 0;
  bool committed_ = false;
};

// The whole of bytes as file, replacing any file of that name. Throws
// FileFailure as ReplacingFile does.
void replaceFile(const std::filesystem::path& file, std::string_view bytes,
                 mode_t newFileMode = kNewFileMode);
// The whole of bytes as file, unless a file of that name is there.
[[nodiscard]] CommitOutcome writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                                         mode_t newFileMode = kNewFileMode);

}  // namespace tunex
