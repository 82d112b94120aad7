// The whole program fed arbitrary keys. The first byte picks the data file
// the run starts from (perhaps a record of any 22 singles that follow it),
// how the printer behaves and whether saves fail until the way home; every
// further byte is one key (the high bit picks an extended key, or the
// closing of the window). When the keys are used up, a fixed way home
// follows, which from any screen, menu or prompt leads back to the main
// screen and saves. No key sequence may crash the program, hang it (the
// solver is bounded by its step limit), leave the screen model
// inconsistent, store a value beyond the range of a single, keep it from
// ending on that F7 or on the closing of the window, save anything but the
// record it ended with, or touch the data file when Ctrl+C ends it.
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/exit_status.h"
#include "core/failure.h"
#include "core/param_fields.h"
#include "core/param_file.h"
#include "display/key_event.h"
#include "display/printer.h"
#include "display/screen.h"
#include "platform/desktop/psf_file.h"
#include "shell/main_loop.h"
#include "system/data_file.h"
#include "system/signal_status.h"

namespace {

using namespace tunex;

constexpr std::array<std::uint8_t, 26> kExtendedKeys = {
    ScanCode::F1,   ScanCode::F2,    ScanCode::F3,       ScanCode::F4,        ScanCode::F5,
    ScanCode::F6,   ScanCode::F7,    ScanCode::F8,       ScanCode::F9,        ScanCode::F10,
    ScanCode::F11,  ScanCode::F12,   ScanCode::Home,     ScanCode::Up,        ScanCode::PgUp,
    ScanCode::Left, ScanCode::Right, ScanCode::End,      ScanCode::Down,      ScanCode::PgDn,
    ScanCode::Ins,  ScanCode::Del,   ScanCode::CtrlLeft, ScanCode::CtrlRight, ScanCode::CtrlEnd,
    ScanCode::F7};

// Esc clears a half-typed entry and leaves a menu, the panel or the help
// pages; from the main screen F1 opens the help pages, where Enter does
// nothing, while at a value prompt F1 is ignored and Enter accepts the empty
// entry. Esc then leaves what is open and Esc at the main screen redraws it;
// F7 saves. No solver run is started on the way.
constexpr std::array<KeyEvent, 7> kWayHome = {
    KeyEvent::character(KeyChar::Esc), KeyEvent::character(KeyChar::Esc),
    KeyEvent::extended(ScanCode::F1),  KeyEvent::character(KeyChar::Enter),
    KeyEvent::character(KeyChar::Esc), KeyEvent::character(KeyChar::Esc),
    KeyEvent::extended(ScanCode::F7)};

// The status that tells a run which the way home did not end: none that the
// program gives.
constexpr ExitStatus kNotEndedByF7 = static_cast<ExitStatus>(99);

// Start states: no file (the load defaults, whose solver runs never
// converge), a circuit that converges, a short file with odd separators, and
// any 22 singles taken from the input (a value that is no number, or
// infinite, is saved as the data file writes it).
constexpr std::array<std::string_view, 3> kStartFiles = {
    "",
    "4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n",
    "4.5 1.6 30 1 0 144\r\n.25\n100,12abc,abc,,1D3\x1a,7",
};
constexpr std::size_t kStartModes = kStartFiles.size() + 1;

constexpr std::size_t kRawRecordBytes = std::size(kParamFields) * sizeof(float);

// Writes the start file that the first byte picks; returns how many bytes
// of the input it took.
std::size_t writeStartFile(const std::uint8_t* data, std::size_t size,
                           const std::filesystem::path& file) {
  const std::size_t mode = data[0] % kStartModes;
  if (mode < kStartFiles.size()) {
    if (!kStartFiles[mode].empty()) std::ofstream(file, std::ios::binary) << kStartFiles[mode];
    return 1;
  }
  if (size < 1 + kRawRecordBytes) return 1;  // too short: no file
  ResonatorParams p{};
  for (std::size_t i = 0; i < std::size(kParamFields); ++i)
    std::memcpy(&(p.*kParamFields[i].field), data + 1 + i * sizeof(float), sizeof(float));
  saveDataFile(p, file);
  return 1 + kRawRecordBytes;
}

// The keys of the input, then the way home. With a blocked save, a folder
// stands in the data file's place from the first poll (after the load) until
// the way home begins, so every save before it fails as on a full disk.
class ByteKeys : public KeySource {
 public:
  ByteKeys(const std::uint8_t* data, std::size_t size, std::filesystem::path blockedFile)
      : data_(data), size_(size), blockedFile_(std::move(blockedFile)) {}
  ~ByteKeys() override { unblock(); }

  KeyEvent pollKey() override {
    if (next_ < size_) {
      if (!blockedFile_.empty() && !blocked_) block();
      const std::uint8_t b = data_[next_++];
      if (b & 0x80) {
        const std::size_t index = (b & 0x7f) % (kExtendedKeys.size() + 1);
        if (index == kExtendedKeys.size()) throw CloseRequest{};  // the window is closed
        return KeyEvent::extended(kExtendedKeys[index]);
      }
      return KeyEvent::character(b);
    }
    unblock();
    if (home_ < kWayHome.size()) return kWayHome[home_++];
    throw ProgramEnd{kNotEndedByF7};
  }

 private:
  void block() {
    std::filesystem::remove(blockedFile_);
    std::filesystem::create_directory(blockedFile_);
    blocked_ = true;
  }
  void unblock() {
    if (blocked_) std::filesystem::remove(blockedFile_);
    blocked_ = false;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::filesystem::path blockedFile_;
  bool blocked_ = false;
  std::size_t next_ = 0;
  std::size_t home_ = 0;
};

// A printer that takes every byte, or one that fails once: at its opening or
// after a number of bytes (out of paper, then paper put in again), so that
// the report and the form feed meet the failure path part-way.
constexpr std::array<long, 4> kPrinterFailsAfter = {-1, 0, 120, 1500};

class FlakyPrinter : public PrinterDevice {
 public:
  explicit FlakyPrinter(long failsAfter) : failsAfter_(failsAfter) {}
  void open() override {
    if (failsAfter_ == 0) {
      failsAfter_ = -1;
      fail(FailureCode::DeviceUnavailable);
    }
  }
  void write(std::string_view bytes) override {
    sent_ += static_cast<long>(bytes.size());
    if (failsAfter_ > 0 && sent_ > failsAfter_) {
      failsAfter_ = -1;
      fail(FailureCode::OutOfPaper);
    }
  }

 private:
  long failsAfter_;
  long sent_ = 0;
};

std::filesystem::path workDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tunex-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> readIfThere(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  return fileBytes(file);
}

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fuzz_keys: %s\n", what);
  std::abort();
}

// Failures that took the failure path during the run, by code.
std::array<int, 128> gFailures{};

CalendarDate reportDate() { return {2026, 12, 22}; }

void countFailure(const Failure& failure) {
  ++gFailures[static_cast<std::size_t>(failure.code()) % gFailures.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 4000) return 0;
  static Screen screen(loadPsfFont(kDefaultFontPath));
  const std::filesystem::path file = workDir() / kDataFileName;
  std::filesystem::remove(file);
  const std::size_t used = writeStartFile(data, size, file);

  const std::optional<std::string> startBytes = readIfThere(file);
  const bool blockSave = data[0] / (kStartModes * kPrinterFailsAfter.size()) % 2 == 1;
  ByteKeys keys(data + used, size - used, blockSave ? file : std::filesystem::path());
  FlakyPrinter device(kPrinterFailsAfter[data[0] / kStartModes % kPrinterFailsAfter.size()]);
  Printer printer(device);
  MainLoop loop({screen, keys, printer, reportDate, file, countFailure});
  gFailures.fill(0);
  const int status = loop.run();
  // The program's own screen positions, colours, templates and drawing
  // commands are all in range: an illegal function call is a fault.
  if (gFailures[static_cast<std::size_t>(FailureCode::IllegalFunctionCall)] != 0)
    fault("a command met an illegal function call");
  if (status == statusCode(kNotEndedByF7)) fault("F7 after the way home did not end the program");
  if (screen.cursorRow() < 1 || screen.cursorRow() > kTextRows) fault("cursor off the text grid");
  if (screen.cursorColumn() < 1 || screen.cursorColumn() > kTextColumns + 1)
    fault("cursor off the text grid");  // column 81 is the pending wrap
  if (screen.textTop() < 1 || screen.textTop() > screen.textBottom() ||
      screen.textBottom() > kTextRows)
    fault("text region off the text grid");
  if (screen.textColor() < 0 || screen.textColor() > 15) fault("text colour out of range");
  if (status == statusCode(kInterrupted)) {
    // Ctrl+C ends the program without saving: the file is as it was.
    if (!blockSave && readIfThere(file) != startBytes) fault("Ctrl+C changed the data file");
    return 0;
  }
  if (status != statusCode(ExitStatus::Done))
    fault("the program ended with a status other than Done or Interrupted");
  // A result beyond the range of a single is a failure of the command that
  // meets it, so nothing out of range is ever stored.
  const ResonatorParams& p = loop.params();
  for (float v : {p.C1, p.C2, p.C3, p.Cs, p.Ct,      p.Cv1, p.Cv2, p.Cv3, p.L1, p.L2, p.L3,
                  p.Ls, p.Lt, p.Lv, p.Zo, p.sLambda, p.fo,  p.Er,  p.h,   p.t,  p.w,  p.l})
    if (!std::isfinite(v)) fault("a parameter is not a finite number");
  const BandResult& b = loop.band();
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(b.fres[i]) || !std::isfinite(b.Cp[i]) || !std::isfinite(b.Xp[i]))
      fault("a result of the solver is not a finite number");
  for (float v : {b.center, b.total, b.upper, b.lower, b.totalPct, b.upperPct, b.lowerPct})
    if (!std::isfinite(v)) fault("a band value is not a finite number");
  // The program ended on an F7 or a closing, so the file is its save: it
  // must hold the record the program ended with.
  if (!std::filesystem::exists(file)) fault("the program ended without saving");
  if (fileBytes(file) != ParamFile::formatLine(loop.params()))
    fault("the data file does not hold the record");
  return 0;
}
