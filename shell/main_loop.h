#pragma once
// The program's spine: load the data file, set up the screen, draw the main
// screen, poll keys and dispatch them, take the one failure path, save and
// end on F7. It owns the parameter record and the band results. The screens,
// menus and the panel it dispatches to do the drawing; it shows no failure.

#include <filesystem>
#include <functional>
#include <optional>

#include "core/band_result.h"
#include "core/next_step.h"
#include "core/param_file.h"
#include "core/resonator_params.h"
#include "display/calendar_date.h"
#include "display/key_event.h"

namespace tunex {

class Screen;
class KeySource;
class Printer;
class Failure;

struct MainLoopContext {
  Screen& screen;
  KeySource& keys;
  Printer& printer;
  std::function<CalendarDate()> today;
  std::filesystem::path dataFile = kDataFileName;
  // Told of every failure that takes the failure path, before the screen is
  // set up again; the screen still shows what the failed command left. The
  // program itself shows nothing; tests and fuzz targets watch the failures
  // here.
  std::function<void(const Failure&)> onFailure = {};
  // Changes the record right after the load (the command line's --set), so
  // that the main screen shows them and F7 saves them like typed values.
  std::function<void(ResonatorParams&)> afterLoad{};
  // Writes the record to dataFile on F7 and on closing the window; empty for
  // saveDataFile. A frontend that keeps the file elsewhere as well (the
  // web page's browser storage) makes its own step part of the save here.
  std::function<void(const ResonatorParams&, const std::filesystem::path&)> save{};
};

class MainLoop {
 public:
  explicit MainLoop(MainLoopContext context) : ctx_(std::move(context)) {}

  // The whole program from start-up to its end; returns the exit status
  // (ExitStatus::Done after F7, the status of a ProgramEnd otherwise).
  int run();

  const ResonatorParams& params() const { return params_; }
  const BandResult& band() const { return band_; }

 private:
  // One pass of the key loop: the continuation, one poll and its command.
  // Empty when F7 has saved the record and the program ends.
  std::optional<NextStep> serve(NextStep next);
  std::optional<NextStep> dispatch(KeyEvent key);
  // The one way back from a failure: the hook, the screen set-up, then the
  // main screen.
  NextStep recover(const Failure& failure);
  void saveRecord();

  MainLoopContext ctx_;
  ResonatorParams params_{};
  BandResult band_{};
};

}  // namespace tunex
