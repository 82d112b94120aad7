#include "system/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace tunex {
namespace {

bool outputWasClosed = false;

bool isClosed(int fd) noexcept { return ::fcntl(fd, F_GETFD) < 0 && errno == EBADF; }

}  // namespace

void openClosedStandardDescriptors() noexcept {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (!isClosed(fd)) continue;
    if (fd == STDOUT_FILENO) outputWasClosed = true;
    // The lowest free number is this one, the ones below it being open.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

bool standardOutputWasClosed() noexcept { return outputWasClosed; }

}  // namespace tunex
