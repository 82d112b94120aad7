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

#include "core/failure.h"
#include "core/param_file.h"
#include "display/key_event.h"
#include "display/printer.h"
#include "display/screen.h"
#include "shell/main_loop.h"
#include "tests/support/script.h"
#include "tests/support/test_support.h"

namespace tunex::test {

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
  std::function<void(const Failure&)> onFailure;
  std::optional<MainLoop> loop;

  int run() {
    loop.emplace(
        MainLoopContext{screen, keys, printer, [] { return kToday; }, dataFile, onFailure});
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
