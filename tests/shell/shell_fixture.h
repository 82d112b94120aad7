#pragma once
// A whole program for the shell's tests: a screen on the console font, a
// recording printer, a data file in a fresh folder, and key scripts built
// from text ("c1" "47\r") and single keys. Scripts may run checks or change
// the world when the program asks for the key after them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/param_file.h"
#include "display/failure.h"
#include "display/key_event.h"
#include "display/printer.h"
#include "display/screen.h"
#include "shell/main_loop.h"
#include "tests/support/test_support.h"

namespace tunex::test {

inline KeyEvent ch(char c) { return KeyEvent::character(static_cast<std::uint8_t>(c)); }
inline KeyEvent fkey(std::uint8_t scan) { return KeyEvent::extended(scan); }
inline constexpr KeyEvent kEsc = KeyEvent::character(KeyChar::Esc);
inline constexpr KeyEvent kEnter = KeyEvent::character(KeyChar::Enter);

// Keys for the program, played in order; when they are used up the program
// ends without saving (status 0), as a headless run does.
class Script : public KeySource {
 public:
  Script& operator<<(std::string_view text) {
    for (char c : text) items_.emplace_back(ch(c));
    return *this;
  }
  Script& operator<<(KeyEvent key) {
    items_.emplace_back(key);
    return *this;
  }
  // Runs when the program polls for the next key after those before it.
  Script& then(std::function<void()> hook) {
    items_.emplace_back(std::move(hook));
    return *this;
  }
  // The window is closed at this point.
  Script& close() {
    return then([] { throw CloseRequest{}; });
  }

  KeyEvent pollKey() override {
    while (next_ < items_.size()) {
      auto& item = items_[next_++];
      if (auto* k = std::get_if<KeyEvent>(&item)) return *k;
      std::get<std::function<void()>>(item)();
    }
    throw ProgramEnd{0};
  }
  bool usedUp() const { return next_ >= items_.size(); }
  std::size_t remaining() const { return items_.size() - next_; }

 private:
  std::vector<std::variant<KeyEvent, std::function<void()>>> items_;
  std::size_t next_ = 0;
};

// Keeps every byte sent; can be switched to fail like a printer that is off.
class RecordingPrinter : public PrinterDevice {
 public:
  std::optional<FailureCode> failOpen, failWrite;
  std::string bytes;
  void open() override {
    if (failOpen) fail(*failOpen);
  }
  void write(std::string_view b) override {
    if (failWrite) fail(*failWrite);
    bytes.append(b);
  }
};

// The date the tests' clock reports.
inline constexpr CalendarDate kToday{2026, 12, 22};

struct Program {
  TempDir dir;
  std::filesystem::path dataFile = dir / kDataFileName;
  Screen screen{consoleFont()};
  RecordingPrinter device;
  Printer printer{device};
  Script keys;
  std::optional<MainLoop> loop;

  int run() {
    loop.emplace(MainLoopContext{screen, keys, printer, [] { return kToday; }, dataFile});
    return loop->run();
  }
  const ResonatorParams& params() const { return loop->params(); }
  // The characters of a text row from a column on.
  std::string textAt(int row, int column, int length) const {
    return screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                      static_cast<std::size_t>(length));
  }
  bool blankAt(int row, int column, int length) const {
    return textAt(row, column, length).find_first_not_of(' ') == std::string::npos;
  }
};

// The first test circuit, in the data file's order (Er, h, t, w, l, fo,
// sLambda, Zo, C1, C2, C3, Ct, Cv1, Cv2, Cv3, Cs, L1, L2, L3, Lt, Lv, Ls).
inline const std::string kCircuitFile =
    "4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n";

}  // namespace tunex::test
