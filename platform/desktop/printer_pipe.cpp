// The printer as a pipe to a shell command, one run of the command (one
// print job) per sheet. A sheet ends with its form feed and the carriage
// return and line feed that follow it: once those are passed on, the pipe is
// closed, the command's end is awaited, and the next byte starts a new run.
// When a form feed ends a write, the pipe stays open until the next write
// shows whether the line end follows; anything else after a form feed ends
// the job before it is sent.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "core/failure.h"
#include "platform/desktop/printer_devices.h"

extern char** environ;

namespace tunex {

namespace {

constexpr char kFormFeed = 12, kCarriageReturn = 13, kLineFeed = 10;
constexpr const char* kShell = "/bin/sh";

class PipeDevice : public PrinterDevice {
 public:
  explicit PipeDevice(std::string command) : command_(std::move(command)) {}
  ~PipeDevice() override {
    // The last sheet goes out when the program ends; its command's status can
    // no longer be reported.
    if (fd_ >= 0) endJob();
  }

  void open() override {
    if (fd_ < 0) startJob();
  }

  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      if (sheet_ != Sheet::Open) {
        const char next = bytes.front();
        if (sheet_ == Sheet::AfterFormFeed && next == kCarriageReturn) {
          send(bytes.substr(0, 1));
          sheet_ = Sheet::AfterCarriageReturn;
          bytes.remove_prefix(1);
          continue;
        }
        if (next == kLineFeed) {
          send(bytes.substr(0, 1));
          bytes.remove_prefix(1);
        }
        finishJob();
        continue;
      }
      if (fd_ < 0) startJob();
      const std::size_t formFeed = bytes.find(kFormFeed);
      const std::size_t count = formFeed == std::string_view::npos ? bytes.size() : formFeed + 1;
      send(bytes.substr(0, count));
      bytes.remove_prefix(count);
      if (formFeed != std::string_view::npos) sheet_ = Sheet::AfterFormFeed;
    }
  }

 private:
  enum class Sheet { Open, AfterFormFeed, AfterCarriageReturn };

  void startJob() {
    ignoreBrokenPipes();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) fail(FailureCode::DeviceUnavailable);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawnattr_init(&attributes);
    // The command gets the usual broken-pipe behaviour back.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    char* argv[] = {const_cast<char*>(kShell), const_cast<char*>("-c"), command_.data(), nullptr};
    pid_t child = -1;
    const int error = ::posix_spawn(&child, kShell, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[0]);
    if (error != 0) {
      ::close(ends[1]);
      fail(FailureCode::DeviceUnavailable);
    }
    fd_ = ends[1];
    child_ = child;
    sheet_ = Sheet::Open;
  }

  // Closes the pipe and waits for the command; true when it succeeded.
  bool endJob() {
    ::close(fd_);
    fd_ = -1;
    sheet_ = Sheet::Open;
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(child_, &status, 0);
    } while (done < 0 && errno == EINTR);
    child_ = -1;
    return done >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  void finishJob() {
    if (!endJob()) fail(FailureCode::DeviceIoError);
  }

  void send(std::string_view bytes) {
    if (writeAll(fd_, bytes)) return;
    // The command stopped reading: this job is lost, the next byte starts a
    // new one.
    endJob();
    fail(FailureCode::DeviceIoError);
  }

  std::string command_;
  int fd_ = -1;
  pid_t child_ = -1;
  Sheet sheet_ = Sheet::Open;
};

}  // namespace

std::unique_ptr<PrinterDevice> makePipeDevice(std::string command) {
  return std::make_unique<PipeDevice>(std::move(command));
}

}  // namespace tunex
