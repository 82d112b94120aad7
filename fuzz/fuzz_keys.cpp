// The whole program fed arbitrary keys: every byte is one key (the high bit
// picks an extended key), the run ends when the keys are used up. No key
// sequence may crash it, hang it (the solver is bounded by its step limit) or
// leave the screen model inconsistent.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/failure.h"
#include "display/key_event.h"
#include "display/printer.h"
#include "display/screen.h"
#include "platform/psf_font.h"
#include "shell/main_loop.h"

namespace {

using namespace tunex;

constexpr std::array<std::uint8_t, 26> kExtendedKeys = {
    ScanCode::F1,   ScanCode::F2,    ScanCode::F3,       ScanCode::F4,        ScanCode::F5,
    ScanCode::F6,   ScanCode::F7,    ScanCode::F8,       ScanCode::F9,        ScanCode::F10,
    ScanCode::F11,  ScanCode::F12,   ScanCode::Home,     ScanCode::Up,        ScanCode::PgUp,
    ScanCode::Left, ScanCode::Right, ScanCode::End,      ScanCode::Down,      ScanCode::PgDn,
    ScanCode::Ins,  ScanCode::Del,   ScanCode::CtrlLeft, ScanCode::CtrlRight, ScanCode::CtrlEnd,
    ScanCode::F7};

class ByteKeys : public KeySource {
 public:
  ByteKeys(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  KeyEvent pollKey() override {
    if (next_ >= size_) throw ProgramEnd{0};
    const std::uint8_t b = data_[next_++];
    if (b & 0x80) return KeyEvent::extended(kExtendedKeys[(b & 0x7f) % kExtendedKeys.size()]);
    if (b == KeyChar::CtrlC) return KeyEvent::character('0');  // keep the run going
    return KeyEvent::character(b);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

class NullPrinter : public PrinterDevice {
 public:
  void open() override {}
  void write(std::string_view) override {}
};

std::filesystem::path workDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tunex-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4000) return 0;
  static Screen screen(loadPsfFont(kDefaultFontPath));
  ByteKeys keys(data, size);
  NullPrinter device;
  Printer printer(device);
  const std::filesystem::path file = workDir() / "tunex1.dat";
  std::filesystem::remove(file);
  MainLoop loop({screen, keys, printer, [] { return CalendarDate{2026, 12, 22}; }, file});
  const int status = loop.run();
  if (status != 0) std::abort();
  if (screen.cursorRow() < 1 || screen.cursorRow() > kTextRows) std::abort();
  return 0;
}
