#pragma once
// A text the user gave, quoted for a one-line message: in double quotes,
// with the control characters that would break the line or the terminal
// (and the quote and the backslash) written as C escapes. Other bytes,
// UTF-8 included, stand as they are.

#include <string>
#include <string_view>

namespace tunex {

std::string quotedText(std::string_view text);

}  // namespace tunex
