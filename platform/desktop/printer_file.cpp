// Printer devices on a descriptor: a file or port opened for appending, and
// standard output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "core/failure.h"
#include "platform/desktop/printer_devices.h"

namespace tunex {

namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr int kWaitForever = -1;

class FileDevice : public PrinterDevice {
 public:
  explicit FileDevice(std::string path) : path_(std::move(path)) {}
  ~FileDevice() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void open() override {
    if (fd_ >= 0) return;
    ignoreBrokenPipes();  // the path may be a named pipe
    int fd;
    do {
      fd =
          ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, kNewFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) fail(FailureCode::DeviceUnavailable);
    fd_ = fd;
  }

  void write(std::string_view bytes) override {
    open();
    if (!writeAll(fd_, bytes)) fail(FailureCode::DeviceIoError);
  }

 private:
  std::string path_;
  int fd_ = -1;
};

class StdoutDevice : public PrinterDevice {
 public:
  void open() override {
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) fail(FailureCode::DeviceUnavailable);
    ignoreBrokenPipes();
  }
  void write(std::string_view bytes) override {
    if (!writeAll(STDOUT_FILENO, bytes)) fail(FailureCode::DeviceIoError);
  }
};

}  // namespace

std::unique_ptr<PrinterDevice> makeFileDevice(std::string path) {
  return std::make_unique<FileDevice>(std::move(path));
}

std::unique_ptr<PrinterDevice> makeStdoutDevice() { return std::make_unique<StdoutDevice>(); }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor set to not block: wait until it takes bytes again.
      pollfd ready{fd, POLLOUT, 0};
      if (::poll(&ready, 1, kWaitForever) < 0 && errno != EINTR) return false;
    } else {
      return false;
    }
  }
  return true;
}

void ignoreBrokenPipes() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace tunex
