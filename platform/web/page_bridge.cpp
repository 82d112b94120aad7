// Each call hands over to the page object that tunex-page.js sets on Module
// before the program loads; the waits return to the browser's event loop
// (Asyncify) until the page answers.
#include "platform/web/page_bridge.h"

#include <emscripten.h>

namespace tunex::page {
namespace {

// clang-format off
EM_JS(int, jsTakeInput, (), { return Module.tunexPage.takeInput(); });
EM_ASYNC_JS(void, jsWaitForInput, (int ms), { await Module.tunexPage.waitForInput(ms); });
EM_JS(void, jsShowFrame, (const std::uint8_t* rgba, std::size_t bytes), {
  Module.tunexPage.showFrame(HEAPU8.subarray(rgba, rgba + bytes));
});
EM_JS(void, jsBeep, (), { Module.tunexPage.beep(); });
EM_JS(void, jsSaveScreenshot, (), { Module.tunexPage.saveScreenshot(); });
EM_JS(void, jsPrinterWrite, (const char* bytes, std::size_t size), {
  Module.tunexPage.printerWrite(HEAPU8.slice(bytes, bytes + size));
});
EM_ASYNC_JS(int, jsMountStorage, (const char* folder), {
  const path = UTF8ToString(folder);
  try {
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    return 0;
  }
  const error = await new Promise(done => FS.syncfs(true, done));
  Module.tunexPage.storageMounted(path, !error);
  return error ? 0 : 1;
});
EM_ASYNC_JS(int, jsSyncStorage, (), {
  const error = await Module.tunexPage.syncStorage();
  return error ? 0 : 1;
});
EM_JS(void, jsProgramStarting, (const char* example), {
  Module.tunexPage.programStarting(example ? UTF8ToString(example) : null);
});
EM_ASYNC_JS(void, jsProgramEnded, (int status), { await Module.tunexPage.programEnded(status); });
// clang-format on

}  // namespace

int takeInput() { return jsTakeInput(); }
void waitForInput(int ms) { jsWaitForInput(ms); }
void showFrame(const std::uint8_t* rgba, std::size_t bytes) { jsShowFrame(rgba, bytes); }
void beep() { jsBeep(); }
void saveScreenshot() { jsSaveScreenshot(); }
void printerWrite(const char* bytes, std::size_t size) { jsPrinterWrite(bytes, size); }
bool mountStorage(const char* folder) { return jsMountStorage(folder) != 0; }
bool syncStorage() { return jsSyncStorage() != 0; }
void programStarting(const char* example) { jsProgramStarting(example); }
void programEnded(int status) { jsProgramEnded(status); }

}  // namespace tunex::page
