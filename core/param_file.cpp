// Writing the record as the data file's line, and reading it back from the
// file's bytes. Reading and saving the file itself is system/data_file.cpp's.
#include "core/param_file.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "core/digit_scan.h"
#include "core/number_text.h"
#include "core/param_fields.h"

namespace tunex {
namespace {

constexpr char kSeparator = ',';
constexpr char kBlank = ' ';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfFileByte = 0x1A;  // ends the file like its physical end
constexpr const char* kLineEnd = "\r\n";

// The load defaults: a usable line and board when no file could be read.
constexpr float kDefaultEr = 4.5f;
constexpr float kDefaultH = 1.6f;         // mm
constexpr float kDefaultT = 30;           // um
constexpr float kDefaultW = 1;            // mm
constexpr float kDefaultFo = 144;         // MHz
constexpr float kDefaultZo = 100;         // ohm
constexpr float kDefaultSLambda = 0.25f;  // wavelengths

// Hands out the text of one field after another, as the file's separators
// delimit them: commas, blanks and line ends.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  // The next field's text, or nothing when the file ends before it.
  std::optional<std::string_view> next() {
    skipBlanks();
    if (atEnd()) return std::nullopt;
    const std::size_t start = pos_;
    while (!atEnd() && !endsField(bytes_[pos_])) ++pos_;
    const std::string_view field = bytes_.substr(start, pos_ - start);
    if (atEnd()) return field;
    if (bytes_[pos_] == kBlank) {
      // A field ended by blanks takes the blanks and then one comma or one
      // line end with it, so that "1 , 2" and "1 2" read as "1,2".
      skipBlanks();
      if (!atEnd() && bytes_[pos_] == kSeparator) {
        ++pos_;
      } else {
        skipLineEnd();
      }
    } else if (bytes_[pos_] == kSeparator) {
      ++pos_;
    } else {
      skipLineEnd();
    }
    return field;
  }

 private:
  static bool endsField(char c) {
    return c == kSeparator || c == kBlank || c == kCarriageReturn || c == kLineFeed;
  }
  bool atEnd() const { return pos_ >= bytes_.size() || bytes_[pos_] == kEndOfFileByte; }
  void skipBlanks() {
    while (!atEnd() && bytes_[pos_] == kBlank) ++pos_;
  }
  // CR LF is one line end; a lone CR or a lone LF is one too.
  void skipLineEnd() {
    if (atEnd()) return;
    if (bytes_[pos_] == kCarriageReturn) {
      ++pos_;
      if (!atEnd() && bytes_[pos_] == kLineFeed) ++pos_;
    } else if (bytes_[pos_] == kLineFeed) {
      ++pos_;
    }
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view s, std::size_t i) {
  while (i < s.size() && isDigit(s[i])) ++i;
  return i;
}

// The value of the longest decimal number at the start of a field, rounded
// once to single: sign, digits with a point, E or D exponent. 0 when the
// field does not begin with a number; nothing when it lies beyond a single.
std::optional<float> decodeNumber(std::string_view field) {
  std::size_t i = 0;
  const bool negative = i < field.size() && field[i] == '-';
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = skipDigits(field, i);
  std::size_t digits = i - intStart;
  if (i < field.size() && field[i] == '.') {
    const std::size_t fracStart = ++i;
    i = skipDigits(field, i);
    digits += i - fracStart;
  }
  if (digits == 0) return 0.0f;
  std::size_t end = i;
  if (i < field.size() &&
      (field[i] == 'E' || field[i] == 'e' || field[i] == 'D' || field[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < field.size() && (field[j] == '+' || field[j] == '-')) ++j;
    if (j < field.size() && isDigit(field[j])) end = skipDigits(field, j);
  }
  std::string text(field.substr(intStart, end - intStart));
  for (char& c : text)
    if (c == 'D' || c == 'd') c = 'E';
  const float value = digitsToSingle(text, DigitRadix::Decimal, negative);
  if (std::isinf(value)) return std::nullopt;
  return value;  // a value below the smallest single reads as 0 or a subnormal
}

}  // namespace

void ParamFile::setLoadDefaults(ResonatorParams& p) {
  p.Er = kDefaultEr;
  p.h = kDefaultH;
  p.t = kDefaultT;
  p.w = kDefaultW;
  p.fo = kDefaultFo;
  p.Zo = kDefaultZo;
  p.sLambda = kDefaultSLambda;
}

std::string ParamFile::formatLine(const ResonatorParams& p) {
  std::string line;
  for (const NamedField& f : kParamFields) {
    if (!line.empty()) line += kSeparator;
    line += numberText(p.*f.field);
  }
  line += kLineEnd;
  return line;
}

LoadReport ParamFile::parseReport(ResonatorParams& p, std::string_view bytes) {
  // Fields the file does not reach are 0; each number is stored as soon as
  // it is read, so a failure keeps what came before it.
  p = ResonatorParams{};
  FieldReader reader(bytes);
  int index = 0;
  for (const auto& [name, field, kind] : kParamFields) {
    ++index;
    const std::optional<std::string_view> text = reader.next();
    const std::optional<float> value = text ? decodeNumber(*text) : std::nullopt;
    if (!value) {
      setLoadDefaults(p);
      LoadReport report;
      report.problem = text ? LoadProblem::NumberOutOfRange : LoadProblem::TooFewNumbers;
      report.field = index;
      return report;
    }
    p.*field = *value;
  }
  return {};
}

bool ParamFile::parse(ResonatorParams& p, std::string_view bytes) {
  return parseReport(p, bytes).problem == LoadProblem::None;
}

std::string LoadReport::reason() const {
  switch (problem) {
    case LoadProblem::None: return "read";
    case LoadProblem::Missing: return "no such file";
    case LoadProblem::CannotOpen: return std::strerror(error);
    case LoadProblem::NotAFile:
      return error == EISDIR ? "it is a folder, not a file" : "it is not a regular file";
    case LoadProblem::TooFewNumbers:
      return "it holds " + std::to_string(field - 1) + " of the 22 numbers";
    case LoadProblem::NumberOutOfRange:
      return "number " + std::to_string(field) + " (" + std::string(kParamFields[field - 1].name) +
             ") is beyond the range of a single";
  }
  return "unreadable";
}

}  // namespace tunex
