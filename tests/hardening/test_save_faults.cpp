// Saving on F7 when the save cannot complete, for real: a full filesystem, a
// file-size limit, a read-only filesystem, a read-only data file, a folder in
// place of the data file. Each time the old file stays byte for byte, no
// temporary file is left, the program is back at a freshly drawn main screen,
// and F7 after the cause is removed saves and ends with 0.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

#include "core/param_file.h"
#include "display/printer.h"
#include "display/screen.h"
#include "shell/main_loop.h"
#include "system/data_file.h"
#include "tests/support/script.h"
#include "tests/support/test_support.h"

namespace tunex::test {
namespace {

// The first test circuit, written with blanks and a trailing remark that a
// load ignores, so that the file the program writes differs from it.
const std::string kOldFile =
    "4.5, 1.6, 30, 1, 0, 144, 0, 50, 10, 10, 20, 1000000, 30, 15, 8, 1000, 0, 0, 0, 100, 1, 0\r\n"
    "kept by hand\r\n";

class NullPrinter : public PrinterDevice {
 public:
  void open() override {}
  void write(std::string_view) override {}
};

std::set<std::string> namesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename());
  return names;
}

// After a failed save the main screen is drawn anew: the results that Enter
// put in the table are gone, the value fields and the frame's region are back.
::testing::AssertionResult freshMainScreen(const Screen& s) {
  if (s.textTop() != 1 || s.textBottom() != 28)
    return ::testing::AssertionFailure() << "text region " << s.textTop() << ".." << s.textBottom();
  if (s.rowText(27).substr(48, 27).find_first_not_of(' ') != std::string::npos)
    return ::testing::AssertionFailure() << "results still shown: " << s.rowText(27);
  if (s.rowText(4).substr(4, 12) != "    50.0 ohm")
    return ::testing::AssertionFailure() << "Zo field: " << s.rowText(4);
  return ::testing::AssertionSuccess();
}

struct Session {
  Screen screen{consoleFont()};
  Script keys;
  NullPrinter device;
  Printer printer{device};

  int play(const std::filesystem::path& dataFile) {
    MainLoop loop({screen, keys, printer, [] { return CalendarDate{2026, 12, 22}; }, dataFile});
    return loop.run();
  }
};

// Enter, F7 that fails, checks, the cause removed, F7 that saves.
int failThenSave(Session& run, const std::filesystem::path& dataFile,
                 const std::function<void()>& checkAfterFailure,
                 const std::function<void()>& removeCause) {
  run.keys << kEnter << fkey(ScanCode::F7);
  run.keys.then(checkAfterFailure).then(removeCause) << fkey(ScanCode::F7);
  return run.play(dataFile);
}

class SaveFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    mnt_ = dir_ / "mnt";
    std::filesystem::create_directory(mnt_);
  }
  void TearDown() override {
    if (mounted_) umount2(mnt_.c_str(), MNT_DETACH);
  }
  // A tiny filesystem of its own, so that filling it harms nothing else.
  bool mountTmpfs(const char* size) {
    const std::string options = std::string("size=") + size;
    mounted_ = mount("tmpfs", mnt_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    return mounted_;
  }
  std::filesystem::path data() const { return mnt_ / "tunex1.dat"; }

  TempDir dir_;
  std::filesystem::path mnt_;
  bool mounted_ = false;
};

TEST_F(SaveFaults, FullFilesystemKeepsTheOldFile) {
  if (!mountTmpfs("16k")) GTEST_SKIP() << "mounting a tmpfs was refused: " << std::strerror(errno);
  writeFile(data(), kOldFile);
  {  // fill every free block
    std::ofstream filler(mnt_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
  }
  Session run;
  const int status = failThenSave(
      run, data(),
      [&] {
        EXPECT_EQ(readFile(data()), kOldFile);
        EXPECT_EQ(namesIn(mnt_), (std::set<std::string>{"filler", "tunex1.dat"}));
        EXPECT_TRUE(freshMainScreen(run.screen));
      },
      [&] { std::filesystem::remove(mnt_ / "filler"); });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(run.keys.usedUp());
  ResonatorParams saved{};
  ASSERT_TRUE(loadDataFile(saved, data()));
  EXPECT_EQ(saved.Cv1, 30.0f);
  EXPECT_EQ(readFile(data()), ParamFile::formatLine(saved));
}

TEST_F(SaveFaults, ReadOnlyFilesystemKeepsTheOldFile) {
  if (!mountTmpfs("64k")) GTEST_SKIP() << "mounting a tmpfs was refused: " << std::strerror(errno);
  writeFile(data(), kOldFile);
  ASSERT_EQ(mount(nullptr, mnt_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  Session run;
  const int status = failThenSave(
      run, data(),
      [&] {
        EXPECT_EQ(readFile(data()), kOldFile);
        EXPECT_EQ(namesIn(mnt_), (std::set<std::string>{"tunex1.dat"}));
        EXPECT_TRUE(freshMainScreen(run.screen));
      },
      [&] { ASSERT_EQ(mount(nullptr, mnt_.c_str(), nullptr, MS_REMOUNT, nullptr), 0); });
  EXPECT_EQ(status, 0);
  EXPECT_NE(readFile(data()), kOldFile);
}

TEST_F(SaveFaults, ReadOnlyDataFileIsLeftAlone) {
  const auto file = dir_ / "tunex1.dat";
  writeFile(file, kOldFile);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  Session run;
  const int status = failThenSave(
      run, file,
      [&] {
        EXPECT_EQ(readFile(file), kOldFile);
        EXPECT_TRUE(freshMainScreen(run.screen));
      },
      [&] {
        std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
      });
  EXPECT_EQ(status, 0);
  EXPECT_NE(readFile(file), kOldFile);
}

TEST_F(SaveFaults, FolderInPlaceOfTheDataFileIsLeftAlone) {
  const auto file = dir_ / "tunex1.dat";
  Session run;
  // The load found no file (defaults); then the name is taken by a folder.
  run.keys.then([&] {
    std::filesystem::create_directory(file);
    writeFile(file / "inside", "x");
  });
  run.keys << fkey(ScanCode::F7);
  run.keys.then([&] {
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(readFile(file / "inside"), "x");
    EXPECT_EQ(namesIn(dir_.path()), (std::set<std::string>{"mnt", "tunex1.dat"}));
  });
  run.keys.then([&] { std::filesystem::remove_all(file); }) << fkey(ScanCode::F7);
  EXPECT_EQ(run.play(file), 0);
  EXPECT_EQ(readFile(file), "4.5,1.6,30,1,0,144,.25,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

// The limit is set in a child process so that the test program keeps its own.
TEST_F(SaveFaults, FileSizeLimitKeepsTheOldFile) {
  const auto file = dir_ / "tunex1.dat";
  writeFile(file, kOldFile);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    int problems = 0;
    Session run;
    const int status = failThenSave(
        run, file,
        [&] {
          if (readFile(file) != kOldFile) problems |= 1;
          if (namesIn(dir_.path()) != std::set<std::string>{"mnt", "tunex1.dat"}) problems |= 2;
          if (!freshMainScreen(run.screen)) problems |= 4;
        },
        [&] {
          rlimit raised{};
          getrlimit(RLIMIT_FSIZE, &raised);
          raised.rlim_cur = raised.rlim_max;
          setrlimit(RLIMIT_FSIZE, &raised);
        });
    if (status != 0) problems |= 8;
    _exit(problems);
  }
  int wstatus = 0;
  ASSERT_EQ(waitpid(child, &wstatus, 0), child);
  ASSERT_TRUE(WIFEXITED(wstatus)) << "the program was killed by signal " << WTERMSIG(wstatus);
  EXPECT_EQ(WEXITSTATUS(wstatus), 0) << "1: old file changed, 2: files left, 4: no redraw, 8: exit";
  EXPECT_NE(readFile(file), kOldFile);
  ResonatorParams saved{};
  EXPECT_TRUE(loadDataFile(saved, file));
}

}  // namespace
}  // namespace tunex::test
