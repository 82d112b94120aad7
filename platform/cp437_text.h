#pragma once
// Typed text to the characters of code page 437, the console font's code.
// Printable ASCII keeps its code; the accented letters and symbols the code
// page holds get their codes 128..254; everything else (control characters,
// letters the font cannot show) is dropped. Knows nothing of the keyboard.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tunex {

namespace cp437_detail {
// The Unicode character of each code 128..254.
inline constexpr std::array<char32_t, 127> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0,          // 248
};

// Characters that look the same as one of the code page and are typed in
// its place: the Greek mu for the micro sign, beta for sharp s, the ohm sign.
struct Alias {
  char32_t unicode;
  std::uint8_t code;
};
inline constexpr std::array<Alias, 3> kAliases = {{{0x03BC, 230}, {0x03B2, 225}, {0x2126, 234}}};
}  // namespace cp437_detail

inline std::optional<std::uint8_t> cp437FromUnicode(char32_t c) {
  if (c >= 32 && c <= 126) return static_cast<std::uint8_t>(c);
  if (c < 0xA0) return std::nullopt;
  for (std::size_t i = 0; i < cp437_detail::kUpperHalf.size(); ++i)
    if (cp437_detail::kUpperHalf[i] == c) return static_cast<std::uint8_t>(128 + i);
  for (const auto& alias : cp437_detail::kAliases)
    if (alias.unicode == c) return alias.code;
  return std::nullopt;
}

// One UTF-8 sequence at text[at]: its character and its length in bytes, or
// nothing for a broken one (a stray continuation byte, an invalid lead, a
// missing continuation byte, or an overlong form, which would let a control
// character through as a letter).
struct Utf8Char {
  char32_t c = 0;
  std::size_t length = 0;
};
inline std::optional<Utf8Char> decodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  Utf8Char u;
  if (lead < 0x80) {
    u = {lead, 1};
  } else if ((lead & 0xE0) == 0xC0) {
    u = {char32_t{lead} & 0x1F, 2};
  } else if ((lead & 0xF0) == 0xE0) {
    u = {char32_t{lead} & 0x0F, 3};
  } else if ((lead & 0xF8) == 0xF0) {
    u = {char32_t{lead} & 0x07, 4};
  } else {
    return std::nullopt;
  }
  if (at + u.length > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < u.length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    u.c = (u.c << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (u.c < kSmallest[u.length]) return std::nullopt;
  return u;
}

// Decodes UTF-8 and keeps the characters the code page can show. A broken
// sequence is skipped up to the next byte that can start a character.
inline std::vector<std::uint8_t> cp437FromUtf8(std::string_view text) {
  std::vector<std::uint8_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::optional<Utf8Char> u = decodeUtf8(text, i);
    if (!u) {
      ++i;
      continue;
    }
    if (auto code = cp437FromUnicode(u->c)) out.push_back(*code);
    i += u->length;
  }
  return out;
}

}  // namespace tunex
