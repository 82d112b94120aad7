#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/param_file.h"
#include "system/data_file.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

constexpr std::array<ParamField, 22> kFileOrder = {
    &ResonatorParams::Er,  &ResonatorParams::h,   &ResonatorParams::t,       &ResonatorParams::w,
    &ResonatorParams::l,   &ResonatorParams::fo,  &ResonatorParams::sLambda, &ResonatorParams::Zo,
    &ResonatorParams::C1,  &ResonatorParams::C2,  &ResonatorParams::C3,      &ResonatorParams::Ct,
    &ResonatorParams::Cv1, &ResonatorParams::Cv2, &ResonatorParams::Cv3,     &ResonatorParams::Cs,
    &ResonatorParams::L1,  &ResonatorParams::L2,  &ResonatorParams::L3,      &ResonatorParams::Lt,
    &ResonatorParams::Lv,  &ResonatorParams::Ls,
};

const std::string kDefaultLine = "4.5,1.6,30,1,0,144,.25,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
const std::string kCountingLine = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22\r\n";

// The record whose fields hold the given values in file order, 0 after them.
ResonatorParams inFileOrder(const std::vector<float>& values) {
  ResonatorParams p{};
  for (std::size_t i = 0; i < values.size(); ++i) p.*kFileOrder[i] = values[i];
  return p;
}

// 1, 2, ... n in file order, 0 after them.
ResonatorParams counting(int n = 22) {
  std::vector<float> values;
  for (int i = 1; i <= n; ++i) values.push_back(static_cast<float>(i));
  return inFileOrder(values);
}

ResonatorParams withLoadDefaults(ResonatorParams p) {
  ParamFile::setLoadDefaults(p);
  return p;
}

// The numbers 1 to n joined by the separator given, the last one followed by end.
std::string joined(const std::string& separator, const std::string& end, int n = 22) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + (i < n ? separator : end);
  return s;
}

std::string fieldsDiffering(const ResonatorParams& a, const ResonatorParams& b) {
  std::string out;
  for (std::size_t i = 0; i < kFileOrder.size(); ++i)
    if (a.*kFileOrder[i] != b.*kFileOrder[i])
      out += " #" + std::to_string(i + 1) + ": " + std::to_string(a.*kFileOrder[i]) + " vs " +
             std::to_string(b.*kFileOrder[i]);
  return out;
}

TEST(ParamFile, WritesTheFieldsInFileOrderOnOneLine) {
  EXPECT_EQ(ParamFile::formatLine(counting()), kCountingLine);
  EXPECT_EQ(ParamFile::formatLine(withLoadDefaults({})), kDefaultLine);
}

struct ReadCase {
  const char* name;
  std::string bytes;
  bool complete;
  ResonatorParams expected;
};

TEST(ParamFile, ReadsNumbersBetweenCommasBlanksAndLineEnds) {
  const ReadCase cases[] = {
      {"commas", kCountingLine, true, counting()},
      {"no line end", joined(",", ""), true, counting()},
      {"blanks", joined(" ", "\r\n"), true, counting()},
      {"blanks around commas", "  " + joined("  ,  ", "  \r\n"), true, counting()},
      {"one per line with CR LF", joined("\r\n", "\r\n"), true, counting()},
      {"one per line with LF", joined("\n", "\n"), true, counting()},
      {"one per line with CR", joined("\r", "\r"), true, counting()},
      {"blanks before line ends", joined(" \r\n", " \r\n"), true, counting()},
      {"comma then line end is an empty field",
       "1,2,3,4,5,6,7,8,9,10,\r\n11,12,13,14,15,16,17,18,19,20,21\r\n", true,
       inFileOrder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})},
      {"empty fields and an empty line",
       "1,,3,4,5,6,7,8,9,10\r\n\r\n12,13,14,15,16,17,18,19,20,21,22\r\n", true,
       inFileOrder({1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 0, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})},
      {"anything after the 22nd number is ignored", joined(",", ",23,abc\r\n1E99,\r\n\x1A"), true,
       counting()},
      {"the end-of-file byte after the last number", joined(",", "\x1A"), true, counting()},
  };
  for (const ReadCase& c : cases) {
    ResonatorParams p{};
    EXPECT_EQ(ParamFile::parse(p, c.bytes), c.complete) << c.name;
    EXPECT_EQ(fieldsDiffering(p, c.expected), "") << c.name;
  }
}

TEST(ParamFile, DecodesTheDecimalNumberAtTheStartOfEachField) {
  struct NumberCase {
    const char* field;
    float value;
  };
  const NumberCase cases[] = {
      {"12abc", 12},
      {"abc", 0},
      {"-2.5", -2.5f},
      {"+7", 7},
      {".25", 0.25f},
      {"5.", 5},
      {"1.5D2", 150},
      {"1.5d-1", 0.15f},
      {"2e+3", 2000},
      {"2E3x", 2000},
      {"1.5E", 1.5f},
      {"1E+", 1},
      {"-", 0},
      {".", 0},
      {"0x10", 0},
      {"inf", 0},
      {"nan", 0},
      {"1,5", 1},  // the comma ends the field; 5 is the next number
      {"1E-50", 0},
      {"1E-40", 1e-40f},
      {"-1E-50", -0.0f},
      // rounded once, from the text to the single: through a double this
      // would land on the halfway point and round down to 1
      {"1.0000000596046448", std::nextafter(1.0f, 2.0f)},
      {"0.000000000000000000000000000000000000000000000000001E+51", 1},
      {"340282356779733661637539395458142568447", std::numeric_limits<float>::max()},
  };
  for (const NumberCase& c : cases) {
    ResonatorParams p{};
    ParamFile::parse(p, "0,0,0,0," + std::string(c.field) + ",9\r\n");  // into l
    EXPECT_EQ(p.l, c.value) << c.field;
    EXPECT_EQ(std::signbit(p.l), std::signbit(c.value)) << c.field;
  }
}

TEST(ParamFile, FailedReadSetsTheLoadDefaultsAndKeepsTheOtherFieldsRead) {
  const ReadCase cases[] = {
      {"empty file", "", false, withLoadDefaults({})},
      {"the first 10 numbers only", "9,9,9,9,5,9,9,9,10,20\r\n", false,
       withLoadDefaults(inFileOrder({0, 0, 0, 0, 5, 0, 0, 0, 10, 20}))},
      {"21 numbers and a comma", joined(",", ",", 21), false, withLoadDefaults(counting(21))},
      {"an overflow stops the load there", joined(",", ",1E39,13\r\n", 11), false,
       withLoadDefaults(counting(11))},
      {"a negative overflow too", joined(",", ",-3.5D+38,11\r\n", 9), false,
       withLoadDefaults(counting(9))},
      {"the end-of-file byte ends the file", joined(",", "\x1A", 10) + "," + kCountingLine, false,
       withLoadDefaults(counting(10))},
      {"blanks at the end", joined(",", "   ", 12), false, withLoadDefaults(counting(12))},
  };
  for (const ReadCase& c : cases) {
    ResonatorParams p = counting();  // what was in memory before plays no part
    EXPECT_EQ(ParamFile::parse(p, c.bytes), c.complete) << c.name;
    EXPECT_EQ(fieldsDiffering(p, c.expected), "") << c.name;
  }
}

// The values a user's circuit may hold, awkward for seven digits.
const float kAwkwardValues[22] = {
    3.1415927f,
    1.0f / 3,
    0.1f,
    1e-7f,
    1.2345678e-8f,
    16777215,
    12345678,
    999999.94f,
    0.100000151f,  // rounds up at the seventh digit, then to the nearest single
    -2.5f,
    -1e-30f,
    1e38f,
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::min(),
    std::numeric_limits<float>::denorm_min(),
    0,
    -0.0f,
    2.0f / 3,
    1234568.5f,
    0.00012345675f,
    65535.996f,
    7.0000005f,
};

// Within half a unit of the seventh digit, and the single nearest to that.
bool sameToSevenDigits(float a, float b) {
  const double unitInLastPlace = std::nextafter(std::fabs(b), INFINITY) - std::fabs(b);
  return std::fabs(static_cast<double>(a) - b) <= 5e-7 * std::fabs(a) + unitInLastPlace;
}

class ParamFileOnDisk : public ::testing::Test {
 protected:
  fs::path data() const { return dir_ / kDataFileName; }
  std::set<std::string> names() const {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(dir_.path())) n.insert(e.path().filename());
    return n;
  }
  TempDir dir_;
};

TEST_F(ParamFileOnDisk, SavedRecordReadsBackToSevenDigits) {
  ResonatorParams saved{};
  for (std::size_t i = 0; i < kFileOrder.size(); ++i) saved.*kFileOrder[i] = kAwkwardValues[i];
  saveDataFile(saved, data());
  EXPECT_EQ(readFile(data()), ParamFile::formatLine(saved));
  ResonatorParams loaded{};
  ASSERT_TRUE(loadDataFile(loaded, data()));
  for (std::size_t i = 0; i < kFileOrder.size(); ++i)
    EXPECT_TRUE(sameToSevenDigits(saved.*kFileOrder[i], loaded.*kFileOrder[i]))
        << "#" << i + 1 << ": " << saved.*kFileOrder[i] << " read back as "
        << loaded.*kFileOrder[i];
  // a second round changes nothing more
  saveDataFile(loaded, data());
  ResonatorParams again{};
  ASSERT_TRUE(loadDataFile(again, data()));
  EXPECT_EQ(fieldsDiffering(again, loaded), "");
}

TEST_F(ParamFileOnDisk, MissingFileGivesTheLoadDefaultsAndSavesTheDefaultLine) {
  ResonatorParams p = counting();
  EXPECT_FALSE(loadDataFile(p, data()));
  EXPECT_EQ(p, withLoadDefaults({}));
  saveDataFile(p, data());
  EXPECT_EQ(readFile(data()), kDefaultLine);
  EXPECT_EQ(names(), std::set<std::string>{kDataFileName});
}

TEST_F(ParamFileOnDisk, LoadReadsTheFileAndFailsOnAFolder) {
  writeFile(data(), joined(" ", "\r\n"));
  ResonatorParams p{};
  EXPECT_TRUE(loadDataFile(p, data()));
  EXPECT_EQ(p, counting());

  const fs::path folder = dir_ / "folder";
  fs::create_directory(folder);
  EXPECT_FALSE(loadDataFile(p, folder));
  EXPECT_EQ(p, withLoadDefaults({}));
}

// Only a regular file is read: a pipe would stall the start for ever and a
// device like /dev/zero would never end.
TEST_F(ParamFileOnDisk, LoadGivesTheDefaultsForAPipeOrADeviceAtOnce) {
  ASSERT_EQ(mkfifo(data().c_str(), 0644), 0);
  ResonatorParams p = counting();
  EXPECT_FALSE(loadDataFile(p, data()));
  EXPECT_EQ(p, withLoadDefaults({}));

  fs::remove(data());
  fs::create_symlink("/dev/zero", data());
  p = counting();
  EXPECT_FALSE(loadDataFile(p, data()));
  EXPECT_EQ(p, withLoadDefaults({}));
}

TEST_F(ParamFileOnDisk, LoadReadsTheNumbersOfAFileWithAHugeTail) {
  writeFile(data(), joined(",", "\r\n") + std::string(std::size_t{6} << 20, 'x'));
  ResonatorParams p{};
  EXPECT_TRUE(loadDataFile(p, data()));
  EXPECT_EQ(p, counting());
}

TEST_F(ParamFileOnDisk, SaveReplacesTheOldFileAndKeepsItsMode) {
  writeFile(data(),
            "old contents that are longer than the new line will be, by quite a bit\r\n"
            "and a second line\r\n");
  ASSERT_EQ(::chmod(data().c_str(), 0640), 0);
  saveDataFile(counting(), data());
  EXPECT_EQ(readFile(data()), kCountingLine);
  struct stat st {};
  ASSERT_EQ(::stat(data().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(names(), std::set<std::string>{kDataFileName});
}

TEST_F(ParamFileOnDisk, NewFileIsReadableByAllLessTheUmask) {
  const mode_t old = ::umask(027);
  saveDataFile(counting(), data());
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat(data().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(ParamFileOnDisk, SaveThroughALinkReplacesTheFileItNames) {
  const fs::path sub = dir_ / "sub";
  fs::create_directory(sub);
  writeFile(sub / "real.dat", "old\r\n");
  fs::create_symlink("sub/real.dat", data());
  fs::create_symlink("missing.dat", sub / "dangling");

  saveDataFile(counting(), data());
  EXPECT_TRUE(fs::is_symlink(data()));
  EXPECT_EQ(readFile(sub / "real.dat"), kCountingLine);

  saveDataFile(counting(), sub / "dangling");
  EXPECT_TRUE(fs::is_symlink(sub / "dangling"));
  EXPECT_EQ(readFile(sub / "missing.dat"), kCountingLine);
  EXPECT_EQ(names(), (std::set<std::string>{"sub", kDataFileName}));
}

const std::string kOldFile = "4.5, 1.6, 30, 1, 0, 144, 0, 50, 10, 10, 20\r\nkept by hand\r\n";

struct SaveFault {
  const char* name;
  std::function<fs::path(const fs::path& dir)> arrange;  // returns the name to save to
  FailureCode code;
};

// Every way a save can be refused, each of them even for root: the folder's
// files stay byte for byte and no temporary file is left.
TEST_F(ParamFileOnDisk, RefusedSaveLeavesEveryFileAsItWas) {
  const SaveFault faults[] = {
      {"read-only data file",
       [](const fs::path& dir) {
         writeFile(dir / kDataFileName, kOldFile);
         ::chmod((dir / kDataFileName).c_str(), 0444);
         return dir / kDataFileName;
       },
       FailureCode::PathFileAccessError},
      {"link to a read-only data file",
       [](const fs::path& dir) {
         writeFile(dir / "real.dat", kOldFile);
         ::chmod((dir / "real.dat").c_str(), 0400);
         fs::create_symlink("real.dat", dir / kDataFileName);
         return dir / kDataFileName;
       },
       FailureCode::PathFileAccessError},
      {"folder in place of the data file",
       [](const fs::path& dir) {
         fs::create_directory(dir / kDataFileName);
         writeFile(dir / kDataFileName / "inside", kOldFile);
         return dir / kDataFileName;
       },
       FailureCode::PathFileAccessError},
      {"folder that is a plain file",
       [](const fs::path& dir) {
         writeFile(dir / "plain", kOldFile);
         return dir / "plain" / kDataFileName;
       },
       FailureCode::PathFileAccessError},
      {"folder that does not exist",
       [](const fs::path& dir) { return dir / "none" / kDataFileName; },
       FailureCode::PathFileAccessError},
      {"links in a circle",
       [](const fs::path& dir) {
         fs::create_symlink("b", dir / "a");
         fs::create_symlink("a", dir / "b");
         return dir / "a";
       },
       FailureCode::PathFileAccessError},
  };
  for (const SaveFault& f : faults) {
    TempDir dir;
    const fs::path file = f.arrange(dir.path());
    const auto before = test::folderContents(dir.path());

    try {
      saveDataFile(counting(), file);
      ADD_FAILURE() << f.name << ": the save did not fail";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), f.code) << f.name;
    }
    EXPECT_EQ(test::folderContents(dir.path()), before) << f.name;
  }
}

// The limit is set in a child process so that the test program keeps its own;
// with SIGXFSZ ignored the write fails with EFBIG after a short write.
TEST_F(ParamFileOnDisk, SaveBeyondTheFileSizeLimitIsADiskFullAndKeepsTheOldFile) {
  writeFile(data(), kOldFile);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      saveDataFile(counting(), data());
      ::_exit(1);
    } catch (const Failure& failure) {
      ::_exit(failure.code() == FailureCode::DiskFull ? 0 : 2);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save did not fail, 2: not a disk-full failure";
  EXPECT_EQ(readFile(data()), kOldFile);
  EXPECT_EQ(names(), std::set<std::string>{kDataFileName});
}

// A tiny filesystem of its own, filled up, so that nothing else runs short.
TEST_F(ParamFileOnDisk, SaveOnAFullDiskIsADiskFullAndKeepsTheOldFile) {
  const fs::path mnt = dir_ / "mnt";
  fs::create_directory(mnt);
  if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "mounting a tmpfs was refused: " << std::strerror(errno);
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{mnt};
  writeFile(mnt / kDataFileName, kOldFile);
  {
    std::ofstream filler(mnt / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
  }
  try {
    saveDataFile(counting(), mnt / kDataFileName);
    ADD_FAILURE() << "the save did not fail";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), FailureCode::DiskFull);
  }
  EXPECT_EQ(readFile(mnt / kDataFileName), kOldFile);
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(mnt)) left.insert(e.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{"filler", kDataFileName}));
}

}  // namespace
}  // namespace tunex
