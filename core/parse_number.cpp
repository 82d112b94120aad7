#include "core/parse_number.h"

#include <cmath>
#include <string>

#include "core/digit_scan.h"

namespace tunex {

namespace {

// Blanks are skipped wherever they occur, before and inside a number.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }
constexpr bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr bool isLetter(char c, char upper) { return c == upper || c == upper - 'A' + 'a'; }

// Walks the text one non-blank character at a time; end() is the position
// after the last character taken.
class Reader {
 public:
  Reader(std::string_view text, std::size_t start) : text_(text), next_(start), end_(start) {}

  // The next non-blank character, or 0 at the end of the text.
  char peek() const {
    const std::size_t at = nextNonBlank();
    return at < text_.size() ? text_[at] : '\0';
  }
  char take() {
    const std::size_t at = nextNonBlank();
    next_ = end_ = at + 1;
    return text_[at];
  }
  std::size_t end() const { return end_; }

  struct Mark {
    std::size_t next, end;
  };
  Mark mark() const { return {next_, end_}; }
  void backTo(Mark m) {
    next_ = m.next;
    end_ = m.end;
  }

 private:
  std::size_t nextNonBlank() const {
    std::size_t at = next_;
    while (at < text_.size() && isBlank(text_[at])) ++at;
    return at;
  }

  std::string_view text_;
  std::size_t next_, end_;
};

// Takes characters while they pass the test; returns them without blanks.
template <typename Test>
std::string takeWhile(Reader& in, Test test) {
  std::string taken;
  while (test(in.peek())) taken += in.take();
  return taken;
}

// Octal digits as hexadecimal digits of the same value, so that both bases
// are rounded by the same correctly rounding reader.
std::string octalAsHex(const std::string& octal) {
  std::string bits;
  for (const char c : octal) {
    const int d = c - '0';
    bits += static_cast<char>('0' + ((d >> 2) & 1));
    bits += static_cast<char>('0' + ((d >> 1) & 1));
    bits += static_cast<char>('0' + (d & 1));
  }
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex;
  for (std::size_t i = 0; i < bits.size(); i += 4) {
    const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                       (bits[i + 3] - '0');
    hex += "0123456789abcdef"[nibble];
  }
  return hex;
}

}  // namespace

ParsedNumber parseNumber(std::string_view text, std::size_t start) {
  const ParsedNumber none{0, start, false, 0};
  if (start > text.size()) return none;
  Reader in(text, start);

  bool negative = false;
  if (in.peek() == '+' || in.peek() == '-') negative = in.take() == '-';

  std::string digits;
  DigitRadix radix = DigitRadix::Decimal;
  if (in.peek() == '&') {
    in.take();
    radix = DigitRadix::Hexadecimal;
    if (isLetter(in.peek(), 'H')) {
      in.take();
      digits = takeWhile(in, isHexDigit);
    } else {
      if (isLetter(in.peek(), 'O')) in.take();
      const std::string octal = takeWhile(in, isOctalDigit);
      if (!octal.empty()) digits = octalAsHex(octal);
    }
    if (digits.empty()) return none;
  } else {
    digits = takeWhile(in, isDigit);
    std::size_t mantissaDigits = digits.size();
    if (in.peek() == '.') {
      digits += in.take();
      const std::string fraction = takeWhile(in, isDigit);
      digits += fraction;
      mantissaDigits += fraction.size();
    }
    if (mantissaDigits == 0) return none;
    if (isLetter(in.peek(), 'E') || isLetter(in.peek(), 'D')) {
      // An exponent letter belongs to the number only with its digits.
      const Reader::Mark beforeExponent = in.mark();
      in.take();
      std::string exponent = "e";
      if (in.peek() == '+' || in.peek() == '-') exponent += in.take();
      const std::string exponentDigits = takeWhile(in, isDigit);
      if (exponentDigits.empty()) {
        in.backTo(beforeExponent);
      } else {
        digits += exponent + exponentDigits;
      }
    }
  }
  if (in.peek() == '!' || in.peek() == '#') in.take();  // type mark, ignored

  ParsedNumber n;
  n.found = true;
  n.end = in.end();
  n.value = digitsToDouble(digits, radix, negative);
  n.single = digitsToSingle(digits, radix, negative);
  return n;
}

Entry readEntry(std::string_view line) {
  const ParsedNumber number = parseNumber(line);
  Entry entry;
  entry.found = number.found;
  if (number.found && std::isinf(number.single)) {
    entry.kind = EntryKind::Overflow;
    return entry;
  }
  for (const char c : line.substr(number.end))
    if (!isBlank(c)) return entry;
  entry.kind = EntryKind::Number;
  entry.value = number.single + 0.0f;
  return entry;
}

}  // namespace tunex
