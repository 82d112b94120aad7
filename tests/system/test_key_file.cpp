// A key script is read from a regular file or a pipe, up to its size limit;
// what is neither, or longer, gives no script and the reason.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "system/key_file.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

namespace fs = std::filesystem;

// Runs readKeyFile over a table of inputs, each built by its case in a fresh folder, and compares
// problem, text and reason with what the case expects. A second test hands it a pipe by its
// descriptor's path, which needs the write end closed before the read.
struct KeyFileCase {
  const char* name;
  // Takes the case's temporary folder and returns the path to read, which may lie outside it, as
  // /dev/zero does.
  std::function<fs::path(const fs::path&)> arrange;
  KeyFileProblem problem;
  std::string text;  // when read
  // Compared on success too, where reason() gives "read".
  std::string reason;
};

TEST(KeyFile, IsAFileOrAPipeOfAtMostItsLimit) {
  // The lambdas below hold this string by reference, so it must outlive the table.
  const std::string longest(kMaxKeyFileBytes, 'x');
  const KeyFileCase cases[] = {
      {"a file",
       [](const fs::path& d) {
         test::writeFile(d / "s.keys", "{F7}");
         return d / "s.keys";
       },
       KeyFileProblem::None, "{F7}", "read"},
      {"an empty file",
       [](const fs::path& d) {
         test::writeFile(d / "s.keys", "");
         return d / "s.keys";
       },
       KeyFileProblem::None, "", "read"},
      {"a file of the largest size",
       [&longest](const fs::path& d) {
         test::writeFile(d / "s.keys", longest);
         return d / "s.keys";
       },
       KeyFileProblem::None, longest, "read"},
      {"a file one byte longer",
       [&longest](const fs::path& d) {
         // One byte over refuses the whole file: the expected text is empty, not the first 1048576
         // bytes.
         test::writeFile(d / "s.keys", longest + "x");
         return d / "s.keys";
       },
       KeyFileProblem::TooLong, "", "it holds more than 1048576 bytes"},
      {"a link to a file",
       [](const fs::path& d) {
         test::writeFile(d / "s.keys", "{Esc}");
         // The relative target resolves from the link's own folder, whatever the working
         // directory.
         fs::create_symlink("s.keys", d / "link.keys");
         return d / "link.keys";
       },
       KeyFileProblem::None, "{Esc}", "read"},
      {"a folder", [](const fs::path& d) { return d; }, KeyFileProblem::Folder, "",
       "it is a folder"},
      {"a device that never ends", [](const fs::path&) { return fs::path("/dev/zero"); },
       KeyFileProblem::NotAFileOrPipe, "", "it is a device, not a file or a pipe"},
      {"no such file", [](const fs::path& d) { return d / "none.keys"; },
       KeyFileProblem::CannotRead, "", std::strerror(ENOENT)},
  };
  for (const KeyFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const KeyFileText read = readKeyFile(c.arrange(dir.path()));
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.reason(), c.reason);
  }
}

TEST(KeyFile, APipeIsReadToItsEnd) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string script = "{F9}{Esc}{F7}";
  // Nobody reads yet, so the script must fit the pipe's buffer or this write would block; it is 13
  // bytes.
  ASSERT_EQ(::write(ends[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
  ::close(ends[1]);
  // With no writer left, the reader meets end of file after the script instead of waiting for
  // more. ends[0] stays open until then, since the path names that descriptor.
  const KeyFileText read = readKeyFile("/dev/fd/" + std::to_string(ends[0]));
  ::close(ends[0]);
  EXPECT_EQ(read.problem, KeyFileProblem::None) << read.reason();
  EXPECT_EQ(read.text, script);
}

}  // namespace
}  // namespace tunex
