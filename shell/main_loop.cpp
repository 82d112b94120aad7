#include "shell/main_loop.h"

#include "core/exit_status.h"
#include "core/failure.h"
#include "display/printer.h"
#include "display/screen.h"
#include "screens/help_pages.h"
#include "screens/microstrip_panel.h"
#include "screens/report_printer.h"
#include "screens/screen_setup.h"
#include "screens/status_frame.h"
#include "screens/tuning_view.h"
#include "shell/component_menus.h"
#include "shell/main_screen.h"
#include "system/data_file.h"

namespace tunex {
namespace {

// F9 turns the background black for a screen dump.
constexpr int kBackgroundAttribute = 0;
constexpr int kBlack = 0;

bool isLetter(KeyEvent key, char lower, char upper) {
  return key.isChar(static_cast<std::uint8_t>(lower)) ||
         key.isChar(static_cast<std::uint8_t>(upper));
}

}  // namespace

int MainLoop::run() {
  try {
    params_ = ResonatorParams{};
    band_ = BandResult{};
    // A failed load has set the load defaults; nothing is reported.
    loadDataFile(params_, ctx_.dataFile);
    if (ctx_.afterLoad) ctx_.afterLoad(params_);
    setUpScreen(ctx_.screen);
    NextStep next = NextStep::MainScreen;
    for (;;) {
      try {
        const std::optional<NextStep> step = serve(next);
        if (!step) return statusCode(ExitStatus::Done);
        next = *step;
      } catch (const Failure& failure) {
        next = recover(failure);
      } catch (const CloseRequest&) {
        // Closing the window saves and ends as F7 does.
        try {
          saveRecord();
          return statusCode(ExitStatus::Done);
        } catch (const Failure& failure) {
          next = recover(failure);
        }
      }
    }
  } catch (const ProgramEnd& end) {
    return statusCode(end.status);
  }
}

void MainLoop::saveRecord() {
  if (ctx_.save) {
    ctx_.save(params_, ctx_.dataFile);
  } else {
    saveDataFile(params_, ctx_.dataFile);
  }
}

NextStep MainLoop::recover(const Failure& failure) {
  if (ctx_.onFailure) ctx_.onFailure(failure);
  setUpScreen(ctx_.screen);
  return NextStep::MainScreen;
}

std::optional<NextStep> MainLoop::serve(NextStep next) {
  switch (next) {
    case NextStep::MainScreen: drawMainScreen(ctx_.screen, params_); [[fallthrough]];
    case NextStep::LoopEntry: blankResultAreas(ctx_.screen); [[fallthrough]];
    case NextStep::Poll: break;
  }
  return dispatch(ctx_.keys.pollKey());
}

// Tested in this order; no key, and any key not named here, polls again.
std::optional<NextStep> MainLoop::dispatch(KeyEvent key) {
  Screen& screen = ctx_.screen;
  KeySource& keys = ctx_.keys;
  if (key.isExtended(ScanCode::F7)) {
    saveRecord();
    return std::nullopt;
  }
  if (key.isExtended(ScanCode::F1)) return HelpPages::show(screen, keys);
  if (key.isExtended(ScanCode::F5)) {
    const CalendarDate date = ctx_.today ? ctx_.today() : CalendarDate{};
    return ReportPrinter::printReport(params_, band_, ctx_.printer, date);
  }
  if (key.isExtended(ScanCode::F6)) return ReportPrinter::formFeed(ctx_.printer);
  if (key.isExtended(ScanCode::F9)) {
    screen.setPalette(kBackgroundAttribute, kBlack);
    return StatusFrame::enterDumpMode(screen);
  }
  if (key.isChar(KeyChar::Enter)) return TuningView::run(params_, band_, screen);
  if (key.isChar(KeyChar::Esc)) return NextStep::MainScreen;
  if (key.isExtended(ScanCode::Del)) return NextStep::MainScreen;
  if (isLetter(key, 'c', 'C')) return ComponentMenus::runCapacitorMenu(params_, screen, keys);
  if (isLetter(key, 'l', 'L')) return ComponentMenus::runInductorMenu(params_, screen, keys);
  if (isLetter(key, 't', 'T')) return ComponentMenus::runLineMenu(params_, screen, keys);
  if (key.isChar('m')) return MicrostripPanel::open(params_, screen, keys);
  return NextStep::Poll;
}

}  // namespace tunex
