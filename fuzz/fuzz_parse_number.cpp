// Any typed line: parseNumber never reads past the line, and a number it
// reads ends where the text says it does. The whole value prompt takes the
// same line typed key by key and then Enter: it returns a finite single, asks
// again, or ends the program at Ctrl+C; it never crashes or runs away.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/parse_number.h"
#include "display/key_event.h"
#include "display/prompt_number.h"
#include "display/screen.h"
#include "platform/desktop/psf_file.h"
#include "tests/support/scripted_keys.h"

namespace {

// A line longer than the editor's 255 characters teaches nothing new.
constexpr std::size_t kMaxTypedBytes = 600;

void checkParse(std::string_view line) {
  for (std::size_t start = 0; start <= line.size() && start < 4; ++start) {
    const tunex::ParsedNumber n = tunex::parseNumber(line, start);
    if (n.end > line.size() || n.end < start) std::abort();
    if (!n.found && (n.end != start || n.value != 0 || n.single != 0)) std::abort();
    if (n.found && std::isnan(n.single)) std::abort();
    // The single is rounded once from the digits; the double may differ from
    // it by at most one rounding to single.
    if (n.found && std::isfinite(n.single) && std::fabs(n.value) < 3.4e38) {
      const float viaDouble = static_cast<float>(n.value);
      if (viaDouble != n.single && std::nextafter(viaDouble, n.single) != n.single) std::abort();
    }
  }
}

void checkPrompt(std::string_view line) {
  using namespace tunex;
  static Screen screen(loadPsfFont(kDefaultFontPath));
  screen.open();
  // Start anywhere in the text region, the bottom row included, to meet
  // the scrolling of the echo and of the messages.
  const int rows = screen.textBottom() - screen.textTop() + 1;
  const int row = line.empty() ? 0 : static_cast<unsigned char>(line[0]) % rows;
  screen.locate(screen.textTop() + row, 1);
  std::vector<KeyEvent> keys;
  keys.reserve(line.size() + 1);
  for (unsigned char c : line) keys.push_back(KeyEvent::character(c));
  keys.push_back(KeyEvent::character(KeyChar::Enter));
  test::ScriptedKeys source(std::move(keys));
  try {
    const float value = promptNumber(screen, source, "C1 / pF :");
    if (!std::isfinite(value)) std::abort();
  } catch (const ProgramEnd&) {
    // Ctrl+C, or the keys ran out while the prompt asked again.
  }
  if (screen.cursorRow() < 1 || screen.cursorRow() > kTextRows) std::abort();
  // Column 81 is the pending wrap after a full row.
  if (screen.cursorColumn() < 1 || screen.cursorColumn() > kTextColumns + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  checkParse(line);
  if (size <= kMaxTypedBytes) checkPrompt(line);
  return 0;
}
