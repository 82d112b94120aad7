#include "platform/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

namespace tunex {

namespace {

constexpr char kOpen = '{', kClose = '}';
constexpr std::string_view kShotPrefix = "shot:";
constexpr unsigned char kFirstPrintable = 32, kLastPrintable = 126;

struct NamedKey {
  std::string_view name;  // lower case
  KeyEvent key;
};

constexpr std::array kNamedKeys = {
    NamedKey{"enter", KeyEvent::character(KeyChar::Enter)},
    NamedKey{"esc", KeyEvent::character(KeyChar::Esc)},
    NamedKey{"tab", KeyEvent::character(KeyChar::Tab)},
    NamedKey{"backspace", KeyEvent::character(KeyChar::Backspace)},
    NamedKey{"space", KeyEvent::character(KeyChar::Space)},
    NamedKey{"ctrl+c", KeyEvent::character(KeyChar::CtrlC)},
    NamedKey{"ctrl+u", KeyEvent::character(KeyChar::CtrlU)},
    NamedKey{"del", KeyEvent::extended(ScanCode::Del)},
    NamedKey{"ins", KeyEvent::extended(ScanCode::Ins)},
    NamedKey{"home", KeyEvent::extended(ScanCode::Home)},
    NamedKey{"end", KeyEvent::extended(ScanCode::End)},
    NamedKey{"pgup", KeyEvent::extended(ScanCode::PgUp)},
    NamedKey{"pgdn", KeyEvent::extended(ScanCode::PgDn)},
    NamedKey{"up", KeyEvent::extended(ScanCode::Up)},
    NamedKey{"down", KeyEvent::extended(ScanCode::Down)},
    NamedKey{"left", KeyEvent::extended(ScanCode::Left)},
    NamedKey{"right", KeyEvent::extended(ScanCode::Right)},
    NamedKey{"ctrl+left", KeyEvent::extended(ScanCode::CtrlLeft)},
    NamedKey{"ctrl+right", KeyEvent::extended(ScanCode::CtrlRight)},
    NamedKey{"ctrl+end", KeyEvent::extended(ScanCode::CtrlEnd)},
    NamedKey{"f1", KeyEvent::extended(ScanCode::F1)},
    NamedKey{"f2", KeyEvent::extended(ScanCode::F2)},
    NamedKey{"f3", KeyEvent::extended(ScanCode::F3)},
    NamedKey{"f4", KeyEvent::extended(ScanCode::F4)},
    NamedKey{"f5", KeyEvent::extended(ScanCode::F5)},
    NamedKey{"f6", KeyEvent::extended(ScanCode::F6)},
    NamedKey{"f7", KeyEvent::extended(ScanCode::F7)},
    NamedKey{"f8", KeyEvent::extended(ScanCode::F8)},
    NamedKey{"f9", KeyEvent::extended(ScanCode::F9)},
    NamedKey{"f10", KeyEvent::extended(ScanCode::F10)},
    NamedKey{"f11", KeyEvent::extended(ScanCode::F11)},
    NamedKey{"f12", KeyEvent::extended(ScanCode::F12)},
};

std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The item for the text between one pair of braces.
KeyScriptItem namedItem(std::string_view name) {
  const std::string lower = lowerCase(name);
  if (lower.starts_with(kShotPrefix)) {
    std::string file(name.substr(kShotPrefix.size()));
    if (file.empty()) throw std::invalid_argument("key script: {shot:} needs a file name");
    return {KeyEvent::none(), std::move(file)};
  }
  const auto* found = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                   [&](const NamedKey& k) { return k.name == lower; });
  if (found == kNamedKeys.end())
    throw std::invalid_argument("key script: unknown key {" + std::string(name) + "}");
  return {found->key, {}};
}

}  // namespace

std::vector<KeyScriptItem> parseKeyScript(std::string_view script) {
  std::vector<KeyScriptItem> items;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const auto c = static_cast<unsigned char>(script[i]);
    if (c == '\r' || c == '\n') continue;  // a script file may be split into lines
    if (c == kOpen) {
      if (i + 1 < script.size() && script[i + 1] == kOpen) {
        items.push_back({KeyEvent::character(kOpen), {}});
        ++i;
        continue;
      }
      const std::size_t close = script.find(kClose, i + 1);
      const std::size_t lineEnd = script.find_first_of("\r\n", i + 1);
      if (close == std::string_view::npos || lineEnd < close)
        throw std::invalid_argument("key script: \"{\" without \"}\" (write {{ for a plain \"{\")");
      items.push_back(namedItem(script.substr(i + 1, close - i - 1)));
      i = close;
      continue;
    }
    if (c < kFirstPrintable || c > kLastPrintable)
      throw std::invalid_argument("key script: character " + std::to_string(c) +
                                  " is not a printable key (use a named key such as {Tab})");
    items.push_back({KeyEvent::character(c), {}});
  }
  return items;
}

}  // namespace tunex
