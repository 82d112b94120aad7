// Screenshots: the whole raster, one pixel per screen pixel, in the palette
// in force when the picture is taken, and nothing half-written on failure.

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "display/screen.h"
#include "platform/desktop/png_writer.h"
#include "system/file_failure.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

struct Picture {
  unsigned width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  std::array<int, 3> at(int x, int y) const {
    const std::size_t i = (std::size_t(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

Picture readPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str()))
    throw std::runtime_error(image.message);
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_COLOR, unsigned(PNG_FORMAT_FLAG_COLOR));
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, 0u);
  image.format = PNG_FORMAT_RGB;
  Picture p{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr))
    throw std::runtime_error(image.message);
  return p;
}

class PngWriter : public ::testing::Test {
 protected:
  PngWriter() : screen(test::consoleFont()) { screen.open(); }
  Screen screen;
  test::TempDir dir;
};

TEST_F(PngWriter, WritesEveryScreenPixelInThePaletteInForce) {
  // A square in attribute 3 on the black background, then attribute 3 and
  // the background recoloured after drawing.
  screen.setGraphicsViewport(100, 100, 199, 199, 3);
  screen.setPalette(3, 12850);    // red 50, green 50, blue 0
  screen.setPalette(0, 2621440);  // blue 40
  writeScreenPng(screen, dir / "shot.png");

  const Picture p = readPng(dir / "shot.png");
  ASSERT_EQ(p.width, 640u);
  ASSERT_EQ(p.height, 480u);
  EXPECT_EQ(p.at(150, 150), (std::array<int, 3>{202, 202, 0}));
  EXPECT_EQ(p.at(100, 100), (std::array<int, 3>{202, 202, 0}));
  EXPECT_EQ(p.at(0, 0), (std::array<int, 3>{0, 0, 162}));
  EXPECT_EQ(p.at(639, 479), (std::array<int, 3>{0, 0, 162}));
  // Just outside the square: background.
  EXPECT_EQ(p.at(99, 150), (std::array<int, 3>{0, 0, 162}));
}

TEST_F(PngWriter, MapsTheDefaultColoursToEightBits) {
  // One pixel column per attribute: 6-bit 21 and 42 become 85 and 170.
  for (int attribute = 0; attribute < kPaletteSize; ++attribute)
    screen.setGraphicsViewport(attribute * 10, 0, attribute * 10 + 9, 9, attribute);
  writeScreenPng(screen, dir / "palette.png");
  const Picture p = readPng(dir / "palette.png");
  const std::array<std::array<int, 3>, 4> expected = {
      {{0, 0, 170}, {170, 85, 0}, {85, 85, 255}, {255, 255, 255}}};
  const std::array<int, 4> attributes = {1, 6, 9, 15};
  for (std::size_t i = 0; i < attributes.size(); ++i)
    EXPECT_EQ(p.at(attributes[i] * 10 + 5, 5), expected[i]) << "attribute " << attributes[i];
}

TEST_F(PngWriter, ReplacesAnOldPictureWhole) {
  test::writeFile(dir / "shot.png", "old bytes");
  writeScreenPng(screen, dir / "shot.png");
  EXPECT_EQ(readPng(dir / "shot.png").width, 640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(PngWriter, AFailedWriteLeavesNoFileBehind) {
  std::filesystem::create_directory(dir / "taken");
  for (const auto& target : {dir / "missing" / "shot.png", dir / "taken"}) {
    EXPECT_THROW(writeScreenPng(screen, target), FileFailure) << target;
    std::vector<std::filesystem::path> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path());
    EXPECT_EQ(names, std::vector<std::filesystem::path>{dir / "taken"}) << target;
  }
}

}  // namespace
}  // namespace tunex
