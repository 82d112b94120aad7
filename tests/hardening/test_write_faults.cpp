// Every kind of file the program writes, when the write cannot complete, for
// real: a full file system, a file-size limit, a read-only file system. Each
// time the failure is one line naming the file and the system's reason, an
// earlier file stays byte for byte, no temporary file is left, and once the
// cause is gone the same write goes through.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "core/param_file.h"
#include "display/screen.h"
#include "platform/desktop/png_writer.h"
#include "plot/cairo/chart_picture.h"
#include "plot/tuning_plot.h"
#include "system/data_file.h"
#include "system/file_failure.h"
#include "system/replacing_file.h"
#include "system/replacing_file_stream.h"
#include "tests/support/test_support.h"

namespace tunex::test {
namespace {

namespace fs = std::filesystem;

const std::string kOldFile = "an earlier file, kept by hand\r\n";

ResonatorParams circuit() {
  ResonatorParams p{};
  ParamFile::setLoadDefaults(p);
  p.C1 = 10, p.C2 = 10, p.C3 = 20, p.Cs = 1000, p.Ct = 1000000;
  p.Cv1 = 30, p.Cv2 = 15, p.Cv3 = 8, p.Lv = 1, p.Lt = 100, p.Zo = 50;
  return p;
}

TuningPlot smallPlot() {
  TuningPlot plot;
  plot.caption = {"a small circuit"};
  for (int i = 0; i < 20; ++i) {
    SweepPoint p;
    p.Cv = 8 + float(i);
    p.resonance = {true, 400 - 5 * float(i), p.Cv + 3, -60, 12};
    plot.points.push_back(p);
  }
  return plot;
}

struct Writer {
  const char* name;
  const char* fileName;
  bool hasEarlierFile;  // a writer that never replaces meets none
  std::function<void(const fs::path&)> write;
};

const Writer kWriters[] = {
    {"data file (F7)", "tunex1.dat", true, [](const fs::path& f) { saveDataFile(circuit(), f); }},
    {"plot PNG", "curve.png", true,
     [](const fs::path& f) { writeTuningPlot(smallPlot(), f, paintChartPicture); }},
    {"plot SVG", "curve.svg", true,
     [](const fs::path& f) { writeTuningPlot(smallPlot(), f, paintChartPicture); }},
    {"screenshot", "shot.png", true, [](const fs::path& f) { writeScreenPng(startupScreen(), f); }},
    {"streamed table", "curve.csv", true,
     [](const fs::path& f) {
       ReplacingFileStream out(f);
       for (int i = 0; i < 20'000; ++i) out << i << ',' << 147.25 + i << '\n';
       out.commit();
     }},
    {"new data file, never replacing", "tunex1.dat", false,
     [](const fs::path& f) {
       ASSERT_EQ(writeNewFile(f, ParamFile::formatLine(circuit())), CommitOutcome::Written);
     }},
};

struct Fault {
  const char* name;
  int errorNumber;
  FailureCode code;
  // Makes the folder refuse the write (after the earlier file is in it);
  // false when the system does not let the test do so.
  std::function<bool(const fs::path& folder)> apply;
  std::function<void(const fs::path& folder)> remove;
};

// The write fails as the fault says and leaves the folder as it was; without
// the fault it goes through.
void expectRefusedThenWritten(const Fault& fault, const Writer& writer, const fs::path& folder) {
  SCOPED_TRACE(std::string(fault.name) + ", " + writer.name);
  const fs::path file = folder / writer.fileName;
  if (writer.hasEarlierFile) writeFile(file, kOldFile);
  ASSERT_TRUE(fault.apply(folder));
  const auto before = test::folderContents(folder);
  try {
    writer.write(file);
    ADD_FAILURE() << "the write did not fail";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.errorNumber(), fault.errorNumber) << failure.what();
    EXPECT_EQ(failure.code(), fault.code) << failure.what();
    EXPECT_EQ(std::string(failure.what()),
              "cannot write " + file.string() + ": " + std::strerror(fault.errorNumber));
  }
  EXPECT_EQ(test::folderContents(folder), before);
  fault.remove(folder);

  writer.write(file);
  EXPECT_NE(readFile(file), kOldFile);
  EXPECT_GT(fs::file_size(file), 0u);
}

// A tiny file system of its own at folder, so that filling it or making it
// read-only harms nothing else.
class OwnFileSystem {
 public:
  explicit OwnFileSystem(const fs::path& at, const char* size) : at_(at) {
    fs::create_directory(at_);
    const std::string options = std::string("size=") + size;
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~OwnFileSystem() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  OwnFileSystem(const OwnFileSystem&) = delete;
  OwnFileSystem& operator=(const OwnFileSystem&) = delete;
  bool mounted() const { return mounted_; }

 private:
  fs::path at_;
  bool mounted_ = false;
};

const Fault kFileSystemFaults[] = {
    {"full file system", ENOSPC, FailureCode::DiskFull,
     [](const fs::path& folder) {
       std::ofstream filler(folder / "filler", std::ios::binary);
       const std::string block(4096, 'x');
       while (filler.write(block.data(), block.size())) filler.flush();
       return true;
     },
     [](const fs::path& folder) { fs::remove(folder / "filler"); }},
    {"read-only file system", EROFS, FailureCode::PathFileAccessError,
     [](const fs::path& folder) {
       return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
     },
     [](const fs::path& folder) {
       ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
     }},
};

TEST(WriteFaults, AFullOrReadOnlyFileSystemFailsEveryWriteAndKeepsEveryFile) {
  for (const Fault& fault : kFileSystemFaults)
    for (const Writer& writer : kWriters) {
      TempDir dir;
      const OwnFileSystem mnt(dir / "mnt", "2m");
      if (!mnt.mounted()) GTEST_SKIP() << "mounting a tmpfs was refused: " << std::strerror(errno);
      expectRefusedThenWritten(fault, writer, dir / "mnt");
    }
}

// The limit is lowered only for the write itself; with SIGXFSZ ignored the
// write fails with EFBIG instead of ending the program.
TEST(WriteFaults, AFileSizeLimitFailsEveryWriteAndKeepsEveryFile) {
  rlimit normal{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &normal), 0);
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &before), 0);
  const Fault limit{"file-size limit", EFBIG, FailureCode::DiskFull,
                    [&](const fs::path&) {
                      rlimit tiny = normal;
                      tiny.rlim_cur = 16;
                      return ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
                    },
                    [&](const fs::path&) { ::setrlimit(RLIMIT_FSIZE, &normal); }};
  for (const Writer& writer : kWriters) {
    TempDir dir;
    expectRefusedThenWritten(limit, writer, dir.path());
    ::setrlimit(RLIMIT_FSIZE, &normal);  // also after an assertion that ended the case early
  }
  ::sigaction(SIGXFSZ, &before, nullptr);
}

}  // namespace
}  // namespace tunex::test
