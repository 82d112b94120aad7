#pragma once
// Key scripts: printable characters stand for themselves, {NAME} is a named
// key ({Enter}, {F7}, {Ctrl+Left}, ...), {{ is a plain "{", and {shot:FILE}
// asks for a PNG of the screen when the program next polls for a key.
// Line breaks in a script file are ignored.

#include <string>
#include <string_view>
#include <vector>

#include "display/key_event.h"

namespace tunex {

struct KeyScriptItem {
  KeyEvent key;          // none when the item is a screenshot
  std::string shotFile;  // non-empty for {shot:FILE}
};

// Throws std::invalid_argument naming the unknown key.
std::vector<KeyScriptItem> parseKeyScript(std::string_view script);

}  // namespace tunex
