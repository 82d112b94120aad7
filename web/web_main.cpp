// The web page's program: the browser's storage as the current folder, the
// embedded console font, the canvas frontend and the printer pane around the
// same main loop as the desktop's; after F7 or Ctrl+C the page shows that the
// program has ended and starts it again on request. While the storage holds
// no data file, the program starts on the first example resonator.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/example_resonators.h"
#include "core/exit_status.h"
#include "core/failure.h"
#include "core/param_file.h"
#include "display/printer.h"
#include "display/screen.h"
#include "platform/clock.h"
#include "platform/cp437_text.h"
#include "platform/psf_font.h"
#include "platform/web/dom_keys.h"
#include "platform/web/page_bridge.h"
#include "platform/web/page_constants.h"
#include "platform/web/synced_save.h"
#include "platform/web/web_frontend.h"
#include "platform/web/web_input.h"
#include "platform/web/web_printer.h"
#include "shell/main_loop.h"
#include "system/data_file.h"

namespace tunex {
namespace {

// Where the build embeds the console font (uncompressed).
constexpr const char* kEmbeddedFont = "/tunex/default8x16.psf";
// Emscripten starts with a umask that leaves saved files unreadable.
constexpr mode_t kUmask = 022;

Font embeddedFont() {
  std::ifstream in(kEmbeddedFont, std::ios::binary);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  return parsePsfFont(bytes);
}

// A new browser profile, or one in which F7 was never pressed, holds no data
// file: the program then shows a working circuit, the first example, in
// place of the load defaults' zeros, and F7 saves it as the user's. A stored
// file always wins, even one that does not load (the load defaults then, as
// on the desktop).
const ExampleResonator* exampleToStartOn(const std::filesystem::path& dataFile) {
  ResonatorParams ignored;
  if (readDataFile(ignored, dataFile).problem != LoadProblem::Missing) return nullptr;
  return &exampleResonators().front();
}

int runOnce(Screen& screen, WebFrontend& frontend, PrinterDevice& device) {
  Printer printer(device);
  MainLoopContext context{screen, frontend, printer, &today};
  context.save = [](const ResonatorParams& p, const std::filesystem::path& file) {
    saveAndSync(p, file, page::syncStorage);
  };
  const ExampleResonator* example = exampleToStartOn(context.dataFile);
  if (example) context.afterLoad = [example](ResonatorParams& p) { p = example->params; };
  page::programStarting(example ? std::string(example->name).c_str() : nullptr);
  MainLoop loop(std::move(context));
  try {
    return loop.run();
  } catch (const ProgramEnd& end) {
    return statusCode(end.status);
  }
}

}  // namespace
}  // namespace tunex

// The page turns each key press into an input item here, before it decides
// whether the browser may still act on it. The key's name goes through a
// buffer of the program's: the page calls in while the program sleeps, when
// Emscripten's own string passing (ccall) would take the call for the
// sleeping one.
namespace {
constexpr std::size_t kKeyNameBytes = 64;  // far more than any key's name
char keyName[kKeyNameBytes];
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* tunex_key_name_buffer() { return keyName; }
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t tunex_key_name_bytes() { return kKeyNameBytes; }

extern "C" EMSCRIPTEN_KEEPALIVE int tunex_dom_key(unsigned modifiers) {
  keyName[kKeyNameBytes - 1] = '\0';
  return tunex::web_input::encode(tunex::keyFromDom(keyName, modifiers));
}

// The Unicode character the printer pane shows for a byte of code page 437;
// the pane keeps line ends and form feeds itself.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned tunex_cp437_unicode(unsigned code) {
  constexpr unsigned kFirstUpper = 128, kHouse = 127, kNoBreakSpace = 0xFF;
  if (code == kHouse) return 0x2302;
  if (code == kNoBreakSpace) return 0x00A0;
  if (code >= kFirstUpper && code < kNoBreakSpace)
    return tunex::cp437_detail::kUpperHalf[code - kFirstUpper];
  return code;
}

int main() {
  using namespace tunex;
  ::umask(kUmask);
  // Something outside the program's own failures ends it as a failure.
  constexpr int kBroken = statusCode(ExitStatus::Failed);
  page::mountStorage(page::kStorageFolder);
  if (::chdir(page::kStorageFolder) != 0) return kBroken;
  try {
    Screen screen(embeddedFont());
    WebFrontend frontend(screen);
    WebPrinterDevice printer;
    for (;;) {
      const int status = runOnce(screen, frontend, printer);
      frontend.showIfChanged();
      page::programEnded(status);
      frontend.dropWaitingInput();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tunex: %s\n", e.what());
    page::programEnded(kBroken);
  }
  return kBroken;
}
