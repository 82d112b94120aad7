#pragma once
// Prompt, read and edit a line, and return it as a number: the prompt is
// followed by "? ", the entry is echoed at the cursor with the screen's
// wrapping and scrolling rules, and an unreadable entry ("Redo from start")
// or an out-of-range one ("Overflow") asks again. Ctrl+C writes "*Break*"
// and throws a ProgramEnd with kInterrupted. It does not place the cursor first.

#include <string_view>

namespace tunex {

class Screen;
class KeySource;

float promptNumber(Screen& screen, KeySource& keys, std::string_view prompt);

}  // namespace tunex
