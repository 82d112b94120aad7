// A user's text in a one-line message: quoted, with the characters that
// would break the line escaped.

#include <gtest/gtest.h>

#include <string>

#include "core/quoted_text.h"

namespace tunex {
namespace {

TEST(QuotedText, ControlCharactersQuotesAndBackslashesAreEscaped) {
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"Lt", "\"Lt\""},
      {"", "\"\""},
      {"Lt\nrm -rf", "\"Lt\\nrm -rf\""},
      {"a\r\tb", "\"a\\r\\tb\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\x1b[31m", "\"\\x1b[31m\""},
      {"\x7f", "\"\\x7f\""},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
      {"µH Ω", "\"µH Ω\""},  // UTF-8 stands as it is
  };
  for (const auto& c : cases) EXPECT_EQ(quotedText(c.text), c.quoted);
}

}  // namespace
}  // namespace tunex
