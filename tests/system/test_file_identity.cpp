// Whether an output names the data file read: the same file by any name.

#include <gtest/gtest.h>

#include <filesystem>

#include "system/file_identity.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

namespace fs = std::filesystem;

// One file by any of its names, and only that file.
TEST(FileIdentity, IsTheSameForEveryNameOfAFileAndNoOther) {
  test::TempDir dir;
  test::writeFile(dir / "d.dat", "1");
  test::writeFile(dir / "other.dat", "1");
  fs::create_symlink("d.dat", dir / "link.dat");
  fs::create_hard_link(dir / "d.dat", dir / "hard.dat");
  fs::create_directory(dir / "sub");
  const auto id = fileIdentity(dir / "d.dat");
  ASSERT_TRUE(id);
  EXPECT_EQ(fileIdentity(dir / "link.dat"), id);
  EXPECT_EQ(fileIdentity(dir / "hard.dat"), id);
  EXPECT_EQ(fileIdentity(dir / "sub" / ".." / "d.dat"), id);
  EXPECT_NE(fileIdentity(dir / "other.dat"), id);
  EXPECT_FALSE(fileIdentity(dir / "none.dat"));
}

}  // namespace
}  // namespace tunex
