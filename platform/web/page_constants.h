#pragma once
// The figures that the web page's script shares with the program: the
// screen's size, the files, the input items' bits and the key modifiers'
// bits, the exit statuses, the warning tone, the printer's line and the
// example resonators (their names, descriptions and data files). The
// page writes none of them by hand: the build writes pageConstantsScript()
// as tunex-constants.js, which the page loads before its own script, so
// that the object TUNEX holds them. Pure.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/example_resonators.h"
#include "core/exit_status.h"
#include "core/param_file.h"
#include "display/printer.h"
#include "display/screen.h"
#include "platform/printout_name.h"
#include "platform/warning_tone.h"
#include "platform/web/dom_keys.h"
#include "platform/web/web_input.h"
#include "system/data_file.h"
#include "system/signal_status.h"

namespace tunex::page {

// The folder the browser's storage is mounted at; the program's current folder.
inline constexpr const char* kStorageFolder = "/data";

namespace page_constants_detail {

// A JavaScript string literal of the bytes: quote, backslash and control
// characters escaped, so that a literal stays one line and one literal
// whatever the text holds. Text keeps its UTF-8 bytes (the page is UTF-8);
// bytes (asText false) have every byte outside printable ASCII escaped as
// well, so that each character of the string is one byte, which the page
// reads back with charCodeAt.
inline std::string literal(std::string_view bytes, bool asText) {
  constexpr unsigned char kSpace = 0x20, kDelete = 0x7F;
  std::string out = "'";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    const bool control = byte < kSpace || byte == kDelete;
    const bool beyondAscii = byte > kDelete;
    if (c == '\'' || c == '\\') {
      out += '\\';
      out += c;
    } else if (control || (beyondAscii && !asText)) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "'";
}

inline std::string quoted(std::string_view text) { return literal(text, true); }
inline std::string byteString(std::string_view bytes) { return literal(bytes, false); }

inline std::string number(long long n) { return std::to_string(n); }
inline std::string number(ExitStatus status) { return number(statusCode(status)); }

// A fraction in up to 9 significant digits, which read back as the same
// single, with "." as the decimal point (the program runs in the C locale).
inline std::string decimal(float f) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(f));
  return digits;
}

}  // namespace page_constants_detail

inline std::string pageConstantsScript() {
  using namespace page_constants_detail;
  std::string s;
  s += "// Written by the build from the program's own figures\n";
  s += "// (platform/web/page_constants.h); edit them there.\n";
  s += "'use strict';\n";
  s += "const TUNEX = Object.freeze({\n";
  s += "  screen: {width: " + number(kScreenWidth) + ", height: " + number(kScreenHeight) + "},\n";
  s += "  files: {data: " + quoted(kDataFileName) + ", folder: " + quoted(kStorageFolder) +
       ", printout: " + quoted(kPrintoutFileName) +
       ", maxDataBytes: " + number(static_cast<long long>(kMaxDataFileBytes)) + "},\n";
  s += "  input: {queued: " + number(web_input::kQueued) +
       ", takeFromBrowser: " + number(web_input::kTakeFromBrowser) +
       ", toggleFullscreen: " + number(web_input::kToggleFullscreen) + "},\n";
  s += "  modifier: {ctrl: " + number(DomModifier::Ctrl) + ", alt: " + number(DomModifier::Alt) +
       ", shift: " + number(DomModifier::Shift) + ", meta: " + number(DomModifier::Meta) + "},\n";
  s += "  exitStatus: {done: " + number(ExitStatus::Done) +
       ", failed: " + number(ExitStatus::Failed) + ", usage: " + number(ExitStatus::Usage) +
       ", interrupted: " + number(kInterrupted) + ", terminated: " + number(kTerminated) + "},\n";
  s += "  tone: {hz: " + number(warning_tone::kHz) + ", ms: " + number(warning_tone::kMs) +
       ", rampMs: " + number(warning_tone::kRampMs) +
       ", volume: " + decimal(warning_tone::kVolume) + "},\n";
  s += "  printer: {columns: " + number(Printer::kLineWidth) + "},\n";
  // In the program's order: the first is the one a page without a stored
  // data file starts on.
  s += "  examples: [\n";
  for (const ExampleResonator& example : exampleResonators()) {
    s += "    {name: " + quoted(example.name) + ",\n";
    s += "     description: " + quoted(example.description) + ",\n";
    s += "     parts: " + quoted(example.parts) + ",\n";
    s += "     dataFile: " + byteString(example.dataFile) + "},\n";
  }
  s += "  ],\n";
  s += "});\n";
  return s;
}

}  // namespace tunex::page
