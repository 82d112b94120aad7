#include "platform/desktop/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/screen.h"

namespace tunex {

namespace {

constexpr int kMaxComponent = 63, kMaxByte = 255;
constexpr int kRgbBytes = 3;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file
constexpr int kTempNameTries = 100;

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

[[noreturn]] void cannotWrite(const std::filesystem::path& file, const std::string& reason) {
  throw std::runtime_error("cannot write screenshot " + file.string() + ": " + reason);
}

// A new file beside the target, so that the rename stays on one file system.
std::pair<std::filesystem::path, int> createTempFile(const std::filesystem::path& file) {
  for (int n = 0; n < kTempNameTries; ++n) {
    std::filesystem::path temp = file;
    temp += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(n);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd >= 0) return {temp, fd};
    if (errno != EEXIST) cannotWrite(file, std::strerror(errno));
  }
  cannotWrite(file, "no free temporary name");
}

}  // namespace

void writeScreenPng(const Screen& screen, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> rgb = rgbPixels(screen);
  auto [temp, fd] = createTempFile(file);
  FILE* out = fdopen(fd, "wb");
  if (!out) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    cannotWrite(file, std::strerror(err));
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  std::string reason;
  if (!png_image_write_to_stdio(&image, out, 0, rgb.data(), kScreenWidth * kRgbBytes, nullptr))
    reason = image.message[0] ? image.message : "the image could not be encoded";
  png_image_free(&image);
  if (std::fflush(out) != 0 && reason.empty()) reason = std::strerror(errno);
  if (std::fclose(out) != 0 && reason.empty()) reason = std::strerror(errno);
  if (reason.empty() && std::rename(temp.c_str(), file.c_str()) != 0) reason = std::strerror(errno);
  if (!reason.empty()) {
    ::unlink(temp.c_str());
    cannotWrite(file, reason);
  }
}

}  // namespace tunex
