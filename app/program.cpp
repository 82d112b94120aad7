#include "app/program.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/batch_report.h"
#include "app/batch_support.h"
#include "app/batch_sweep.h"
#include "app/microstrip_batch.h"
#include "core/failure.h"
#include "display/printer.h"
#include "display/screen.h"
#include "platform/clock.h"
#include "platform/desktop/png_writer.h"
#include "platform/desktop/printer_targets.h"
#include "platform/desktop/psf_file.h"
#include "platform/headless_frontend.h"
#include "platform/key_script.h"
#include "shell/main_loop.h"
#ifdef TUNEX_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#ifndef TUNEX_VERSION
#define TUNEX_VERSION "unknown"
#endif

namespace tunex {

namespace {

// Messages are one line each, whatever a library put into its text.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void message(const std::string& text) { std::cerr << "tunex: " << oneLine(text) << std::endl; }

// The key source of an interactive run: the window, or the key script alone.
struct Frontend {
  std::unique_ptr<KeySource> keys;
  HeadlessFrontend* headless = nullptr;
};

// Throws std::runtime_error with a one-line reason when there is no window.
Frontend openFrontend(const CommandLine& cl, const Screen& screen,
                      std::vector<KeyScriptItem> script) {
  Frontend frontend;
  if (cl.headless) {
    auto headless = std::make_unique<HeadlessFrontend>(screen, std::move(script), writeScreenPng);
    frontend.headless = headless.get();
    frontend.keys = std::move(headless);
    return frontend;
  }
#ifdef TUNEX_HAVE_SDL
  try {
    frontend.keys = makeWindowFrontend(screen, std::move(script), {cl.scale, cl.fullscreen});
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

int runInteractive(const CommandLine& cl, const Font& font) {
  std::vector<KeyScriptItem> script;
  try {
    script = parseKeyScript(cl.keys);
  } catch (const std::invalid_argument& e) {
    message(e.what());
    return kExitUsage;
  }

  const std::string target = cl.printer.empty() ? kDefaultPrinterTarget : cl.printer;
  std::unique_ptr<PrinterDevice> device;
  try {
    device = makePrinterDevice(target);
  } catch (const std::exception& e) {
    message(std::string("printer: ") + e.what());
    return kExitUsage;
  }
  if (!device) {
    message("no printer device for " + target);
    return kExitUsage;
  }

  Screen screen(font);
  Frontend frontend;
  try {
    frontend = openFrontend(cl, screen, std::move(script));
  } catch (const std::runtime_error& e) {
    message(e.what());
    return kExitUsage;
  }

  Printer printer(*device);
  MainLoopContext context{
      .screen = screen, .keys = *frontend.keys, .printer = printer, .today = &today};
  if (!cl.sets.empty())
    context.afterLoad = [&sets = cl.sets](ResonatorParams& p) { applySettings(sets, p); };
  MainLoop loop(std::move(context));
  int status = 0;
  try {
    status = loop.run();
  } catch (const ProgramEnd& end) {
    status = end.status;
  }

  bool screenshotFailed = frontend.headless && frontend.headless->screenshotFailed();
  if (cl.screenshot) {
    try {
      writeScreenPng(screen, *cl.screenshot);
    } catch (const std::runtime_error& e) {
      message(e.what());
      screenshotFailed = true;
    }
  }
  // A session that went well but did not leave the pictures it was asked
  // for must not look like a full success to the script that started it.
  if (status == 0 && screenshotFailed) status = kExitFailed;
  return status;
}

// The batch modes draw nothing, but a named font that cannot be read is
// still a bad command line.
bool namedFontReadable(const CommandLine& cl) {
  if (cl.font.empty()) return true;
  try {
    loadPsfFont(cl.font);
    return true;
  } catch (const std::runtime_error& e) {
    message(e.what());
    return false;
  }
}

int runReport(const CommandLine& cl) {
  if (!namedFontReadable(cl)) return kExitUsage;
  const int status = runBatchReport(*cl.report, std::cout, std::cerr, today(), {cl.sets, cl.json});
  std::cout.flush();
  return status;
}

}  // namespace

int runProgram(const CommandLine& cl) {
  if (cl.help) {
    std::cout << usageText();
    return 0;
  }
  if (cl.version) {
    std::cout << "tunex " << TUNEX_VERSION << '\n';
    return 0;
  }
  if (cl.report) return runReport(cl);
  if (cl.sweep) {
    if (!namedFontReadable(cl)) return kExitUsage;
    const int status = runBatchSweep(cl, std::cout, std::cerr);
    std::cout.flush();
    return status;
  }
  if (cl.microstrip) {
    if (!namedFontReadable(cl)) return kExitUsage;
    const ResonatorParams params = loadBatchRecord(*cl.microstrip, cl.sets, std::cerr);
    return runMicrostripBatch(params, {cl.lineTargets, cl.json}, std::cout, std::cerr);
  }

  Font font;
  try {
    font = loadPsfFont(cl.font.empty() ? kDefaultFontPath : cl.font);
  } catch (const std::runtime_error& e) {
    message(e.what());
    return kExitUsage;
  }
  return runInteractive(cl, font);
}

}  // namespace tunex
