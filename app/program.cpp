#include "app/program.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/batch_context.h"
#include "app/batch_modes.h"
#include "app/help_text.h"
#include "core/failure.h"
#include "display/printer.h"
#include "display/screen.h"
#include "platform/clock.h"
#include "platform/desktop/printer_targets.h"
#include "platform/desktop/program_modules.h"
#include "platform/desktop/psf_file.h"
#include "platform/desktop/screen_files.h"
#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "shell/main_loop.h"
#include "system/data_file.h"
#include "system/file_failure.h"
#include "system/standard_descriptors.h"
#ifdef TUNEX_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#ifndef TUNEX_VERSION
#define TUNEX_VERSION "unknown"
#endif

namespace tunex {

namespace {

void message(const std::string& text) { std::cerr << "tunex: " << oneLine(text) << std::endl; }

// The key source of an interactive run: the window, or the key script alone.
struct Frontend {
  std::unique_ptr<KeySource> keys;
  HeadlessFrontend* headless = nullptr;
};

// Throws std::runtime_error with a one-line reason when there is no window.
Frontend openFrontend(const InteractiveRequest& request, const Screen& screen,
                      std::vector<KeyScriptItem> script, const ScreenFilesModule& files) {
  Frontend frontend;
  if (request.headless) {
    auto headless = std::make_unique<HeadlessFrontend>(screen, std::move(script), files.writePng);
    frontend.headless = headless.get();
    frontend.keys = std::move(headless);
    return frontend;
  }
#ifdef TUNEX_HAVE_SDL
  try {
    const auto& window = programModule<WindowModule>(kWindowModuleName, kWindowModuleEntry);
    frontend.keys = window.open(screen, std::move(script), {request.scale, request.fullscreen});
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("cannot open a window (no X11 or Wayland display?): " +
                             oneLine(e.what()) + "; use --headless to run without one");
  }
  return frontend;
#else
  (void)script;
  throw std::runtime_error("this build has no window; use --headless to run with a key script");
#endif
}

ExitStatus runInteractive(const InteractiveRequest& request, const Font& font,
                          const ScreenFilesModule& files) {
  std::vector<KeyScriptItem> script;
  try {
    script = parseKeyScript(request.keys);
  } catch (const std::invalid_argument& e) {
    message(e.what());
    return ExitStatus::Usage;
  }

  const std::string target = request.printer.empty() ? kDefaultPrinterTarget : request.printer;
  std::unique_ptr<PrinterDevice> device;
  try {
    device = makePrinterDevice(target);
  } catch (const std::exception& e) {
    message(std::string("printer: ") + e.what());
    return ExitStatus::Usage;
  }
  if (!device) {
    message("no printer device for " + target);
    return ExitStatus::Usage;
  }

  Screen screen(font);
  Frontend frontend;
  try {
    frontend = openFrontend(request, screen, std::move(script), files);
  } catch (const std::runtime_error& e) {
    message(e.what());
    return ExitStatus::Usage;
  }

  Printer printer(*device);
  MainLoopContext context{
      .screen = screen, .keys = *frontend.keys, .printer = printer, .today = &today};
  if (!request.sets.empty())
    context.afterLoad = [&sets = request.sets](ResonatorParams& p) { applySettings(sets, p); };
  // Headless, nobody sees the window go on after a failed F7: each failed
  // save is a line on standard error, and a script that ran out after one
  // ends with status 1 unless a later save went through.
  std::optional<std::string> unsavedBecause;
  if (frontend.headless) {
    context.save = [&unsavedBecause](const ResonatorParams& p, const std::filesystem::path& file) {
      try {
        saveDataFile(p, file);
        unsavedBecause.reset();
      } catch (const FileFailure& e) {
        message(e.what());
        unsavedBecause = e.what();
        throw;
      }
    };
  }
  MainLoop loop(std::move(context));
  int status = 0;
  try {
    status = loop.run();
  } catch (const ProgramEnd& end) {
    status = statusCode(end.status);
  }

  bool screenshotFailed = frontend.headless && frontend.headless->screenshotFailed();
  if (request.screenshot) {
    try {
      files.writePng(screen, *request.screenshot);
    } catch (const std::runtime_error& e) {
      message(e.what());
      screenshotFailed = true;
    }
  }
  // A session that went well but did not leave the pictures it was asked
  // for must not look like a full success to the script that started it.
  if (status == statusCode(ExitStatus::Done) && (screenshotFailed || unsavedBecause))
    return ExitStatus::Failed;
  return static_cast<ExitStatus>(status);
}

}  // namespace

ExitStatus runBatch(const Request& request, std::ostream& out, std::ostream& err,
                    const CalendarDate& today) {
  try {
    if (const auto* examples = std::get_if<ExamplesCommand>(&request)) {
      BatchOutput output(request, out, err, !examples->name);
      return runExamples(output);
    }
    if (const auto* line = std::get_if<MicrostripCommand>(&request);
        line && line->line.listSubstrates) {
      BatchOutput output(request, out, err);
      return runSubstrates(output);
    }
    if (std::holds_alternative<InteractiveRequest>(request) ||
        std::holds_alternative<HelpRequest>(request) ||
        std::holds_alternative<VersionRequest>(request))
      return ExitStatus::Usage;
    BatchContext context(request, out, err);
    switch (commandOf(request)) {
      case Command::Report: return runReport(context, today);
      case Command::Sweep: return runSweep(context);
      case Command::Microstrip: return runMicrostrip(context);
      case Command::Tank: return runTank(context);
      case Command::Spice: return runSpice(context);
      case Command::Touchstone: return runTouchstone(context);
      case Command::Oscillator: return runOscillator(context);
      case Command::Temperature: return runBandOverTemperature(context);
      case Command::Design: return runDesign(context);
      case Command::Tolerance: return runTolerance(context);
      case Command::Interactive:
      case Command::Examples: break;
    }
  } catch (const UsageError& e) {
    err << "tunex: " << oneLine(e.what()) << '\n';
    return ExitStatus::Usage;
  } catch (const FileFailure& e) {
    err << "tunex: " << oneLine(e.what()) << '\n';
    return ExitStatus::Failed;
  }
  return ExitStatus::Usage;
}

ExitStatus runProgram(const Request& request) {
  const auto* help = std::get_if<HelpRequest>(&request);
  if (help || std::holds_alternative<VersionRequest>(request)) {
    if (help)
      std::cout << helpText(help->command);
    else
      std::cout << "tunex " << TUNEX_VERSION << '\n';
    std::cout.flush();
    if (standardOutputWasClosed()) {
      message("standard output is closed");
      return ExitStatus::Failed;
    }
    if (!std::cout) {
      message("cannot write to standard output");
      return ExitStatus::Failed;
    }
    return ExitStatus::Done;
  }
  const auto* interactive = std::get_if<InteractiveRequest>(&request);
  if (!interactive) return runBatch(request, std::cout, std::cerr, today());

  const ScreenFilesModule* files = nullptr;
  try {
    files = &programModule<ScreenFilesModule>(kScreenFilesModuleName, kScreenFilesEntry);
  } catch (const std::runtime_error& e) {
    message(e.what());
    return ExitStatus::Failed;
  }
  Font font;
  try {
    font = files->loadFont(interactive->font.empty() ? kDefaultFontPath : interactive->font);
  } catch (const std::runtime_error& e) {
    message(e.what());
    return ExitStatus::Usage;
  }
  return runInteractive(*interactive, font, *files);
}

}  // namespace tunex
