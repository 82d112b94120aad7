// The one file writer: a file appears whole under its name or not at all, an
// earlier file stays as it was until then, and the mode, the links and the
// failures are those of the data file's save for every file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "system/file_failure.h"
#include "system/rename_no_replace.h"
#include "system/replacing_file.h"
#include "system/replacing_file_stream.h"
#include "system/temporary_files.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

const std::string kOld = "kept by hand\r\n";

std::vector<fs::path> namesIn(const fs::path& dir) {
  std::vector<fs::path> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t modeOf(const fs::path& file) {
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  return st.st_mode & 07777;
}

// The one name in dir that is not one of known: the writer's temporary file.
fs::path temporaryIn(const fs::path& dir, const std::vector<fs::path>& known) {
  fs::path found;
  for (const fs::path& name : namesIn(dir))
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      EXPECT_TRUE(found.empty()) << "a second new name: " << name;
      found = dir / name;
    }
  return found;
}

// The open flags of this process's descriptor of file, from /proc.
std::optional<long> openFlagsOf(const fs::path& file) {
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(fd.path(), ec) != file) continue;
    std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
    for (std::string key; info >> key;)
      if (key == "flags:") {
        std::string octal;
        info >> octal;
        return std::stol(octal, nullptr, 8);
      }
  }
  return std::nullopt;
}

class ReplacingFileTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_ / "curve.csv"; }
  TempDir dir_;
};

TEST_F(ReplacingFileTest, UntilCommitTheOldFileStaysAndTheNewOneIsHiddenAndPrivate) {
  writeFile(file(), kOld);
  ASSERT_EQ(::chmod(file().c_str(), 0644), 0);
  {
    ReplacingFile out(file());
    out.write(std::string(200'000, 'x'));
    EXPECT_EQ(readFile(file()), kOld);
    const fs::path temp = temporaryIn(dir_.path(), {"curve.csv"});
    EXPECT_EQ(temp.filename().string().rfind(".curve.csv.", 0), 0u) << temp;
    EXPECT_EQ(modeOf(temp), 0600u);
    const std::optional<long> flags = openFlagsOf(temp);
    ASSERT_TRUE(flags) << "no open descriptor of " << temp;
    EXPECT_NE(*flags & O_CLOEXEC, 0) << "the temporary file would leak into a printer command";
  }  // not committed
  EXPECT_EQ(readFile(file()), kOld);
  EXPECT_EQ(namesIn(dir_.path()), std::vector<fs::path>{"curve.csv"});
}

// A long file goes to the disk as it is written, not held until commit().
TEST_F(ReplacingFileTest, StreamsALongFileAndPutsItInPlaceWhole) {
  const std::string row = "1234.567890,-0.0012345,99.999999,settled\n";
  constexpr int kRows = 200'000;  // 8 MB
  ReplacingFile out(file());
  std::string expected;
  for (int i = 0; i < kRows; ++i) {
    out.write(row);
    expected += row;
  }
  const fs::path temp = temporaryIn(dir_.path(), {});
  EXPECT_GE(fs::file_size(temp) + 64 * 1024, expected.size());
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(out.commit(), CommitOutcome::Written);
  EXPECT_EQ(readFile(file()), expected);
  EXPECT_EQ(namesIn(dir_.path()), std::vector<fs::path>{"curve.csv"});
}

TEST_F(ReplacingFileTest, ChunksOfEverySizeArriveInOrder) {
  // Around the buffer's size: below, at, above, and many small ones after a large one.
  std::string expected;
  ReplacingFile out(file());
  int n = 0;
  for (const std::size_t size : {1u, 65535u, 65536u, 65537u, 3u, 200'000u, 7u, 0u, 65536u}) {
    std::string chunk(size, '\0');
    for (char& c : chunk) c = static_cast<char>('a' + n++ % 26);
    if (n % 2 != 0) {
      out.write(chunk);
    } else {
      ASSERT_TRUE(out.tryWrite(chunk.data(), chunk.size()));
    }
    expected += chunk;
  }
  out.commit();
  EXPECT_EQ(readFile(file()), expected);
}

TEST_F(ReplacingFileTest, ANewFileGetsTheCallersModeLessTheUmaskAnOldFileKeepsItsOwn) {
  const struct {
    const char* name;
    ExistingFile existing;
    mode_t newFileMode, umask;
    std::optional<mode_t> oldMode;
    mode_t expected;
  } cases[] = {
      {"any new file", ExistingFile::Replace, kNewFileMode, 022, std::nullopt, 0644},
      {"any new file, private umask", ExistingFile::Replace, kNewFileMode, 077, std::nullopt, 0600},
      {"a new data file", ExistingFile::Replace, 0644, 002, std::nullopt, 0644},
      {"a new file, not replacing", ExistingFile::Keep, kNewFileMode, 027, std::nullopt, 0640},
      {"an old file", ExistingFile::Replace, kNewFileMode, 022, 0660, 0660},
      {"an old file, no access for others", ExistingFile::Replace, 0644, 0, 0600, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path target = dir / "file";
    if (c.oldMode) {
      writeFile(target, kOld);
      ASSERT_EQ(::chmod(target.c_str(), *c.oldMode), 0);
    }
    const mode_t before = ::umask(c.umask);
    {
      ReplacingFile out(target, c.existing, c.newFileMode);
      out.write("new\n");
      EXPECT_EQ(out.commit(), CommitOutcome::Written);
    }
    ::umask(before);
    EXPECT_EQ(modeOf(target), c.expected) << std::oct << modeOf(target);
    EXPECT_EQ(readFile(target), "new\n");
  }
}

struct Fault {
  const char* name;
  std::function<fs::path(const fs::path& dir)> arrange;  // returns the name to write to
  int errorNumber;
  FailureCode code;
};

// Each of them even for root: the failure names the file as the caller gave
// it and the system's reason, and the folder's files stay byte for byte.
TEST_F(ReplacingFileTest, ARefusedFileNamesItselfAndItsReasonAndChangesNothing) {
  const Fault faults[] = {
      {"folder that does not exist", [](const fs::path& d) { return d / "none" / "plot.png"; },
       ENOENT, FailureCode::PathFileAccessError},
      {"folder that is a plain file",
       [](const fs::path& d) {
         writeFile(d / "plain", kOld);
         return d / "plain" / "plot.png";
       },
       ENOTDIR, FailureCode::PathFileAccessError},
      {"folder in place of the file",
       [](const fs::path& d) {
         fs::create_directory(d / "plot.png");
         writeFile(d / "plot.png" / "inside", kOld);
         return d / "plot.png";
       },
       EISDIR, FailureCode::PathFileAccessError},
      {"read-only file",
       [](const fs::path& d) {
         writeFile(d / "plot.png", kOld);
         ::chmod((d / "plot.png").c_str(), 0444);
         return d / "plot.png";
       },
       EACCES, FailureCode::PathFileAccessError},
      {"link to a read-only file",
       [](const fs::path& d) {
         writeFile(d / "real.png", kOld);
         ::chmod((d / "real.png").c_str(), 0400);
         fs::create_symlink("real.png", d / "plot.png");
         return d / "plot.png";
       },
       EACCES, FailureCode::PathFileAccessError},
      {"links in a circle",
       [](const fs::path& d) {
         fs::create_symlink("b", d / "a");
         fs::create_symlink("a", d / "b");
         return d / "a";
       },
       ELOOP, FailureCode::PathFileAccessError},
      {"name too long for the temporary file",
       [](const fs::path& d) { return d / std::string(250, 'n'); }, ENAMETOOLONG,
       FailureCode::PathFileAccessError},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    TempDir dir;
    const fs::path target = f.arrange(dir.path());
    const auto before = test::folderContents(dir.path());
    try {
      replaceFile(target, "new bytes\n");
      ADD_FAILURE() << "the write did not fail";
    } catch (const FileFailure& failure) {
      EXPECT_EQ(failure.errorNumber(), f.errorNumber) << failure.what();
      EXPECT_EQ(failure.code(), f.code);
      EXPECT_EQ(failure.file(), target);
      EXPECT_EQ(failure.reason(), std::strerror(f.errorNumber));
      EXPECT_EQ(std::string(failure.what()),
                "cannot write " + target.string() + ": " + std::strerror(f.errorNumber));
    }
    EXPECT_EQ(test::folderContents(dir.path()), before);
  }
}

TEST(FileFailure, CodesOfTheSystemsErrors) {
  const std::pair<int, FailureCode> cases[] = {
      {ENOSPC, FailureCode::DiskFull},
      {EDQUOT, FailureCode::DiskFull},
      {EFBIG, FailureCode::DiskFull},
      {EROFS, FailureCode::PathFileAccessError},
      {EACCES, FailureCode::PathFileAccessError},
      {EXDEV, FailureCode::PathFileAccessError},
      {EIO, FailureCode::DeviceIoError},
      {ENOMEM, FailureCode::DeviceIoError},
  };
  for (const auto& [err, code] : cases) {
    const FileFailure failure("out/curve.png", err);
    EXPECT_EQ(failure.code(), code) << std::strerror(err);
    // Caught as any failure, it is the same failure.
    try {
      throw failure;
    } catch (const Failure& f) {
      EXPECT_EQ(f.code(), code);
      EXPECT_STREQ(f.operation(), failureOperation(code));
    }
  }
}

// A file not to overwrite: "tunex1.dat only when none is there".
class NewFileTest : public ReplacingFileTest {};

TEST_F(NewFileTest, IsWrittenWhereNothingIsAndNeverOverWhatIsThere) {
  const struct {
    const char* name;
    std::function<void(const fs::path& dir)> arrange;
    CommitOutcome outcome;
    const char* writtenAs;  // the file that then holds the new bytes
  } cases[] = {
      {"nothing there", [](const fs::path&) {}, CommitOutcome::Written, "tunex1.dat"},
      {"a file", [](const fs::path& d) { writeFile(d / "tunex1.dat", kOld); },
       CommitOutcome::TargetExists, nullptr},
      {"a read-only file",
       [](const fs::path& d) {
         writeFile(d / "tunex1.dat", kOld);
         ::chmod((d / "tunex1.dat").c_str(), 0444);
       },
       CommitOutcome::TargetExists, nullptr},
      {"a folder",
       [](const fs::path& d) {
         fs::create_directory(d / "tunex1.dat");
         writeFile(d / "tunex1.dat" / "inside", kOld);
       },
       CommitOutcome::TargetExists, nullptr},
      {"a link to a file",
       [](const fs::path& d) {
         writeFile(d / "real.dat", kOld);
         fs::create_symlink("real.dat", d / "tunex1.dat");
       },
       CommitOutcome::TargetExists, nullptr},
      // As for the data file's save, a link is followed: the link stays and
      // the file it names is made.
      {"a link to no file",
       [](const fs::path& d) { fs::create_symlink("real.dat", d / "tunex1.dat"); },
       CommitOutcome::Written, "real.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.arrange(dir.path());
    auto expected = test::folderContents(dir.path());
    EXPECT_EQ(writeNewFile(dir / "tunex1.dat", "new\r\n"), c.outcome);
    if (c.writtenAs) expected[dir / c.writtenAs] = "new\r\n";
    EXPECT_EQ(test::folderContents(dir.path()), expected);
  }
}

TEST_F(NewFileTest, AFileMadeWhileTheNewOneIsWrittenIsNeverOverwritten) {
  ReplacingFile out(file(), ExistingFile::Keep);
  out.write("the example\r\n");
  writeFile(file(), "made meanwhile\r\n");
  EXPECT_EQ(out.commit(), CommitOutcome::TargetExists);
  EXPECT_EQ(readFile(file()), "made meanwhile\r\n");
  EXPECT_EQ(namesIn(dir_.path()), std::vector<fs::path>{"curve.csv"});
}

// Both ways of giving a name without replacing, the hard link being the way
// for a file system that refuses renameat2's flag.
TEST(RenameWithoutReplacing, GivesAFreeNameAndLeavesATakenOneAndTheFileAsTheyWere) {
  using Way = int (*)(const fs::path&, const fs::path&) noexcept;
  const std::pair<const char*, Way> ways[] = {{"renameat2", renameWithoutReplacing},
                                              {"link", linkWithoutReplacing}};
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    TempDir dir;
    writeFile(dir / "new", "new");
    EXPECT_EQ(way(dir / "new", dir / "free"), 0);
    EXPECT_EQ(namesIn(dir.path()), std::vector<fs::path>{"free"});
    EXPECT_EQ(readFile(dir / "free"), "new");

    writeFile(dir / "new", "newer");
    fs::create_directory(dir / "folder");
    EXPECT_EQ(way(dir / "new", dir / "free"), EEXIST);
    EXPECT_EQ(way(dir / "new", dir / "folder"), EEXIST);
    EXPECT_EQ(readFile(dir / "free"), "new");
    EXPECT_EQ(readFile(dir / "new"), "newer");
    EXPECT_EQ(way(dir / "missing", dir / "other"), ENOENT);
  }
}

TEST_F(ReplacingFileTest, AStreamWritesWhatItIsGivenOnCommitOnly) {
  {
    ReplacingFileStream out(file());
    out << "Cv_pF,f_MHz\n" << 30 << ',' << 147.25 << '\n';
    EXPECT_FALSE(fs::exists(file()));
  }  // not committed
  EXPECT_TRUE(namesIn(dir_.path()).empty());

  ReplacingFileStream out(file());
  std::string expected;
  for (int i = 0; i < 100'000; ++i) {
    out << i << ',' << "row\n";
    expected += std::to_string(i) + ",row\n";
  }
  EXPECT_EQ(out.commit(), CommitOutcome::Written);
  EXPECT_EQ(readFile(file()), expected);
}

}  // namespace
}  // namespace tunex

namespace tunex {
namespace {

// An output the user names that is no file to replace: a device or a FIFO
// takes the bytes as they are and stays what it was; for Replace it is
// refused, as the data file's save refuses it.
TEST_F(ReplacingFileTest, AnOutputIntoADeviceOrAFifoWritesItAndLeavesNoTemporaryFile) {
  const fs::path fifo = dir_ / "rows.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader is there first, so that opening the FIFO for writing goes on.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string bytes(100'000, 'r');  // beyond the writer's buffer and the pipe's
  std::string received;
  {
    ReplacingFile out(fifo, ExistingFile::ReplaceOrWriteInto);
    EXPECT_TRUE(out.writesInto());
    for (std::size_t at = 0; at < bytes.size(); at += 1000) {
      out.write(std::string_view(bytes).substr(at, 1000));
      char buffer[65536];
      for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(out.commit(), CommitOutcome::Written);
  }
  char buffer[65536];
  for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
    received.append(buffer, static_cast<std::size_t>(got));
  ::close(reader);
  EXPECT_EQ(received, bytes);
  EXPECT_EQ(namesIn(dir_.path()), std::vector<fs::path>{"rows.fifo"});

  ReplacingFile null("/dev/null", ExistingFile::ReplaceOrWriteInto);
  null.write("into nothing");
  EXPECT_EQ(null.commit(), CommitOutcome::Written);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  try {
    replaceFile("/dev/null", "x");
    ADD_FAILURE() << "Replace wrote into a device";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.errorNumber(), EACCES);
  }
}

// What a signal's handler removes: the temporary files still in the making,
// never one that has taken its name.
TEST_F(ReplacingFileTest, TheTemporaryFilesInTheMakingAreWhatASignalRemoves) {
  writeFile(file(), kOld);
  ReplacingFile done(dir_ / "done.csv");
  done.write("done\n");
  done.commit();
  ReplacingFile pending(file());
  pending.write("half a table");
  ASSERT_FALSE(temporaryIn(dir_.path(), {"curve.csv", "done.csv"}).empty());
  removeTemporaryFiles();
  EXPECT_EQ(namesIn(dir_.path()), (std::vector<fs::path>{"curve.csv", "done.csv"}));
  EXPECT_EQ(readFile(file()), kOld);
  EXPECT_EQ(readFile(dir_ / "done.csv"), "done\n");
}

// The table has room for the files of one run; past it a file is still
// written, only not removed on a signal.
TEST(TemporaryFiles, AFullTableRefusesASlotAndAFreedOneIsUsedAgain) {
  std::vector<int> slots;
  for (int slot; (slot = noteTemporaryFile("/nonexistent/.a.XXXXXX")) >= 0;) slots.push_back(slot);
  EXPECT_GE(slots.size(), 4u);
  forgetTemporaryFile(slots.back());
  EXPECT_EQ(noteTemporaryFile("/nonexistent/.b.XXXXXX"), slots.back());
  EXPECT_EQ(noteTemporaryFile(std::string(5000, 'p').c_str()), -1);  // longer than a path
  for (const int slot : slots) forgetTemporaryFile(slot);
}

}  // namespace
}  // namespace tunex
