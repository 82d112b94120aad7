#include "platform/desktop/png_writer.h"

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/screen.h"
#include "system/replacing_file.h"

namespace tunex {

namespace {

constexpr int kMaxComponent = 63, kMaxByte = 255;
constexpr int kRgbBytes = 3;

std::uint8_t eightBit(std::uint8_t c) {
  // round(c * 255 / 63); the quotient never ends in exactly one half.
  return std::uint8_t((c * kMaxByte + kMaxComponent / 2) / kMaxComponent);
}

std::vector<std::uint8_t> rgbPixels(const Screen& screen) {
  std::vector<std::uint8_t> rgb(std::size_t(kScreenWidth) * kScreenHeight * kRgbBytes);
  std::size_t at = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const Rgb6 c = screen.pixelColor(x, y);
      rgb[at++] = eightBit(c.r);
      rgb[at++] = eightBit(c.g);
      rgb[at++] = eightBit(c.b);
    }
  return rgb;
}

}  // namespace

void writeScreenPng(const Screen& screen, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> rgb = rgbPixels(screen);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  // The encoded picture is held whole (it is at most a little larger than
  // the raw pixels) and written in one go.
  std::vector<char> png(PNG_IMAGE_PNG_SIZE_MAX(image));
  png_alloc_size_t size = png.size();
  const bool encoded = png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(),
                                                 kScreenWidth * kRgbBytes, nullptr) != 0;
  const std::string reason = image.message[0] ? image.message : "the image could not be encoded";
  png_image_free(&image);
  if (!encoded) throw FileFailure(FailureCode::DeviceIoError, file, reason);
  replaceFile(file, std::string_view(png.data(), size));
}

}  // namespace tunex
