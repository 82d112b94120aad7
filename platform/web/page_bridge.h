#pragma once
// The calls from the program into its web page (web/page/tunex-page.js):
// input waiting in the page, frames, sound, printed bytes, the browser's
// storage and the page's ended state. The only code besides the page's
// program (web/) that knows Emscripten.

#include <cstddef>
#include <cstdint>

namespace tunex::page {

// The next input the page has queued (a key or a request, coded as
// web_input.h writes it), or a negative number when there is none.
int takeInput();
// Yields to the browser until input arrives or ms milliseconds have passed.
void waitForInput(int ms);
// Shows a 640 x 480 frame of RGBA bytes.
void showFrame(const std::uint8_t* rgba, std::size_t bytes);
void beep();
// Saves the frame on show as a PNG download (tunex-YYYYMMDD-HHMMSS.png).
void saveScreenshot();
void printerWrite(const char* bytes, std::size_t size);

// Mounts the browser's storage at folder and reads what it holds; false when
// the browser keeps no storage for the page.
bool mountStorage(const char* folder);
// Writes the folder back into the browser's storage; false when it refused.
bool syncStorage();

// Tells the page what the program starts on: the example of that name while
// the storage holds no data file, or (null) the stored file.
void programStarting(const char* example);
// Shows that the program has ended with the status, and returns when the
// user starts it again.
void programEnded(int status);

}  // namespace tunex::page
