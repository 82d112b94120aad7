// Key scripts: plain characters, named keys, braces, screenshots and the
// scripts that are refused.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/key_script.h"

namespace tunex {
namespace {

KeyScriptItem ch(std::uint8_t c) { return {KeyEvent::character(c), {}}; }
KeyScriptItem ext(std::uint8_t scan) { return {KeyEvent::extended(scan), {}}; }
KeyScriptItem shot(std::string file) { return {KeyEvent::none(), std::move(file)}; }

bool sameItems(const std::vector<KeyScriptItem>& a, const std::vector<KeyScriptItem>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i].key == b[i].key) || a[i].shotFile != b[i].shotFile) return false;
  return true;
}

struct ScriptCase {
  const char* script;
  std::vector<KeyScriptItem> items;
};

TEST(KeyScript, ReadsCharactersNamedKeysAndScreenshots) {
  const std::vector<ScriptCase> cases = {
      {"", {}},
      {"c1 ", {ch('c'), ch('1'), ch(' ')}},
      {"{Enter}{Esc}{Tab}{Backspace}{Space}", {ch(13), ch(27), ch(9), ch(8), ch(32)}},
      {"{Ctrl+C}{Ctrl+U}", {ch(3), ch(21)}},
      {"{Del}{Ins}{Home}{End}{PgUp}{PgDn}", {ext(83), ext(82), ext(71), ext(79), ext(73), ext(81)}},
      {"{Up}{Down}{Left}{Right}", {ext(72), ext(80), ext(75), ext(77)}},
      {"{Ctrl+Left}{Ctrl+Right}{Ctrl+End}", {ext(115), ext(116), ext(117)}},
      {"{F1}{F5}{F7}{F9}{F10}{F11}{F12}",
       {ext(59), ext(63), ext(65), ext(67), ext(68), ext(133), ext(134)}},
      // Names are read in any case; the character keys keep theirs.
      {"{enter}{f7}{CTRL+LEFT}{pgdn}C", {ch(13), ext(65), ext(115), ext(81), ch('C')}},
      // A doubled brace is a plain "{"; a lone "}" is a plain character.
      {"{{}a}", {ch('{'), ch('}'), ch('a'), ch('}')}},
      {"{{Enter}", {ch('{'), ch('E'), ch('n'), ch('t'), ch('e'), ch('r'), ch('}')}},
      // A plain ";" is not F1.
      {";", {ch(59)}},
      {"{shot:a.png}x{SHOT:dir/B c.png}", {shot("a.png"), ch('x'), shot("dir/B c.png")}},
      // Line breaks of a script file are not keys.
      {"c1\r\n10{Enter}\n{Esc}\r\n", {ch('c'), ch('1'), ch('1'), ch('0'), ch(13), ch(27)}},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(sameItems(parseKeyScript(c.script), c.items)) << "script: " << c.script;
}

TEST(KeyScript, RefusesUnknownNamesAndUnclosedBraces) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"{Foo}", "{Foo}"},    {"ab{F13}", "{F13}"},     {"{}", "{}"},
      {"{Enter", "without"}, {"{Ent\ner}", "without"}, {"{shot:}", "file name"},
      {"a\tb", "printable"}, {"\x7f", "printable"},    {"\xc3\xa4", "printable"},
  };
  for (const auto& [script, named] : cases) {
    try {
      parseKeyScript(script);
      ADD_FAILURE() << "accepted: " << script;
    } catch (const std::invalid_argument& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(named), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace tunex
