#include "app/option_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <system_error>

#include "core/decimal_text.h"
#include "core/param_fields.h"
#include "core/parse_number.h"
#include "core/quoted_text.h"
#include "core/varactor_table.h"
#include "plot/chart_file.h"
#include "system/key_file.h"

namespace tunex {

namespace {

[[noreturn]] void bad(const std::string& message) { throw UsageError(message); }

[[noreturn]] void wrongKind(const OptionRow& row) {
  throw std::logic_error("option " + std::string(row.name) +
                         ": its kind does not fit the member it is bound to");
}

std::string nameOf(const OptionRow& row) { return std::string(row.name); }

[[noreturn]] void needs(const OptionRow& row, const std::string& what, const std::string& text) {
  bad("option " + nameOf(row) + " needs " + what + ", not " + quotedText(text));
}

// A number's text as a message shows it: as typed ("1e39 is out of
// range"), or quoted where it holds a blank or a line break, so that the
// message stays one line.
std::string numberShown(std::string_view text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7f;
  });
  return plain ? std::string(text) : quotedText(text);
}

// A positive amount is a normal, finite number: a subnormal one (1e-320)
// is no quantity a part has, and would pass as above 0.
// A single is judged as a single: a subnormal one is a normal double.
template <class Real>
bool positive(Real value) {
  return value > 0 && std::isnormal(value);
}

// A number as a value prompt reads it; here a blank text is no number.
float numberOf(const std::string& option, std::string_view text) {
  const Entry entry = readEntry(text);
  if (entry.kind == EntryKind::Overflow)
    bad("option " + option + ": " + numberShown(text) + " is out of range");
  if (entry.kind != EntryKind::Number || !entry.found)
    bad("option " + option + " needs a number, not " + quotedText(text));
  return entry.value;
}

// A model's quantity (a loss tangent, a resistivity) as a value prompt
// reads it, but in double precision: a single would move its digits.
double amountOf(const std::string& option, std::string_view text) {
  static_cast<void>(numberOf(option, text));  // the syntax and range of every other number
  return parseNumber(text).value + 0.0;
}

// Counts are whole numbers, read as integers and never through a single.
long long countOf(const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::Count) wrongKind(row);
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < row.min || value > row.max)
    needs(row, "a whole number from " + std::to_string(row.min) + " to " + std::to_string(row.max),
          text);
  return value;
}

// FROM:TO or A,B,C: numbers between separators, exactly `count` of them.
template <std::size_t count>
std::array<float, count> numberList(const OptionRow& row, const std::string& text, char separator) {
  std::array<float, count> values{};
  const auto separators = std::count(text.begin(), text.end(), separator);
  const std::string form(row.value);
  if (separators != static_cast<long>(count) - 1) needs(row, form, text);
  std::size_t start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto stop = text.find(separator, start);
    const std::string_view item = std::string_view(text).substr(
        start, stop == std::string::npos ? std::string::npos : stop - start);
    const Entry entry = readEntry(item);
    if (entry.kind == EntryKind::Overflow)
      bad("option " + nameOf(row) + ": " + numberShown(item) + " is out of range");
    if (entry.kind != EntryKind::Number || !entry.found) needs(row, form, text);
    values[i] = entry.value;
    start = stop + 1;
  }
  return values;
}

// A number as a value prompt reads it, in double precision: none when the
// text holds anything but one number and blanks.
std::optional<double> realIn(const OptionRow& row, std::string_view text) {
  const ParsedNumber n = parseNumber(text);
  if (!n.found || text.substr(n.end).find_first_not_of(" \t\r\n") != std::string_view::npos)
    return std::nullopt;
  if (!std::isfinite(n.value))
    bad("option " + nameOf(row) + ": " + numberShown(text) + " is out of range");
  return n.value + 0.0;  // no "-0"
}

// Numbers between separators, from `fewest` to `most` of them; otherwise the
// option needs what `what` says.
std::vector<double> realList(const OptionRow& row, const std::string& text, char separator,
                             std::size_t fewest, std::size_t most, const std::string& what) {
  std::vector<double> values;
  for (std::size_t start = 0;;) {
    const auto stop = text.find(separator, start);
    const std::optional<double> value =
        realIn(row, std::string_view(text).substr(
                        start, stop == std::string::npos ? std::string::npos : stop - start));
    if (!value || values.size() == most) needs(row, what, text);
    values.push_back(*value);
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  if (values.size() < fewest) needs(row, what, text);
  return values;
}

// FROM:TO in MHz with 0 < FROM < TO, each within a single's range, as the
// record holds a frequency: one kind for every command's band.
std::pair<double, double> frequencyRange(const OptionRow& row, const std::string& text) {
  const std::string what = std::string(row.value) + " in MHz with 0 < FROM < TO";
  const std::vector<double> range = realList(row, text, ':', 2, 2, what);
  const auto colon = text.find(':');
  const std::string parts[] = {text.substr(0, colon), text.substr(colon + 1)};
  for (std::size_t i = 0; i < 2; ++i)
    if (std::fabs(range[i]) > std::numeric_limits<float>::max())
      bad("option " + nameOf(row) + ": " + numberShown(parts[i]) + " is out of range");
  if (!(range[0] > 0 && range[0] < range[1])) needs(row, what, text);
  return {range[0], range[1]};
}

ParamSetting settingOf(const std::string& text) {
  const auto eq = text.find('=');
  if (eq == std::string::npos) bad("option --set needs NAME=VALUE, not " + quotedText(text));
  const std::string name = text.substr(0, eq);
  const std::optional<ParamField> field = paramFieldNamed(name);
  if (!field)
    bad("option --set: no parameter is named " + quotedText(name) +
        " (the names: " + parameterNames() + ")");
  return {*field, numberOf("--set " + name, std::string_view(text).substr(eq + 1))};
}

}  // namespace

void readInto(bool& member, const OptionRow& row, const std::string&) {
  if (row.kind != ValueKind::Flag) wrongKind(row);
  member = true;
}

void readInto(std::string& member, const OptionRow& row, const std::string& text) {
  switch (row.kind) {
    case ValueKind::KeyScript: member += text; return;
    case ValueKind::KeyFile: member += keyFileText(text); return;
    case ValueKind::Text:
      if (text.empty()) bad("option " + nameOf(row) + " needs a value");
      member = text;
      return;
    default: wrongKind(row);
  }
}

void readInto(std::optional<std::string>& member, const OptionRow& row, const std::string& text) {
  if (row.kind == ValueKind::FigureFile) {
    if (!plotFormatOf(text))
      bad("option " + nameOf(row) + " writes a .png or an .svg file, not " + quotedText(text));
  } else if (row.kind != ValueKind::Text) {
    wrongKind(row);
  }
  if (text.empty()) bad("option " + nameOf(row) + " needs a value");
  member = text;
}

void readInto(int& member, const OptionRow& row, const std::string& text) {
  member = static_cast<int>(countOf(row, text));
}
void readInto(std::optional<int>& member, const OptionRow& row, const std::string& text) {
  member = static_cast<int>(countOf(row, text));
}
void readInto(std::int64_t& member, const OptionRow& row, const std::string& text) {
  member = countOf(row, text);
}

// A seed is any 64-bit word, read as one: a single or a signed type would
// lose the upper half of the range.
void readInto(std::uint64_t& member, const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::Seed) wrongKind(row);
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end)
    needs(row,
          "a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()),
          text);
  member = value;
}

void readInto(std::optional<float>& member, const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::Positive) wrongKind(row);
  const float value = numberOf(nameOf(row), text);
  if (!positive(value)) needs(row, "a positive number", text);
  member = value;
}

void readInto(double& member, const OptionRow& row, const std::string& text) {
  std::optional<double> value;
  readInto(value, row, text);
  member = *value;
}

// The numbers of an Inputs row, from row.min to row.max of them, each
// within the bound the row states for it.
std::vector<double> boundedInputs(const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::Inputs || row.inputs.size() < static_cast<std::size_t>(row.max))
    wrongKind(row);
  std::vector<double> v = realList(row, text, ',', static_cast<std::size_t>(row.min),
                                   static_cast<std::size_t>(row.max), std::string(row.value));
  for (std::size_t i = 0; i < v.size(); ++i) {
    const InputBound& b = row.inputs[i];
    if (!((b.lowOpen ? v[i] > b.low : v[i] >= b.low) && v[i] <= b.high))
      bad("option " + nameOf(row) + ": " + std::string(b.what) + " " + std::string(b.name) +
          " needs " + boundsText(b) + ", not " + shortestText(v[i]));
  }
  return v;
}

void readInto(std::optional<double>& member, const OptionRow& row, const std::string& text) {
  if (row.kind == ValueKind::Inputs) {
    member = boundedInputs(row, text)[0];
    return;
  }
  const double value = amountOf(nameOf(row), text);
  if (row.kind == ValueKind::Amount) {
    if (!(value >= 0)) needs(row, "a number of 0 or more", text);
  } else if (row.kind == ValueKind::PositiveAmount) {
    if (!positive(value)) needs(row, "a positive number", text);
  } else {
    wrongKind(row);
  }
  member = value;
}

void readInto(std::optional<std::pair<float, float>>& member, const OptionRow& row,
              const std::string& text) {
  switch (row.kind) {
    case ValueKind::Range: {
      const auto v = numberList<2>(row, text, ':');
      member = std::pair{v[0], v[1]};
      return;
    }
    case ValueKind::CvRange: {
      // A varactor of 0 pF or less is no capacitance: every command that
      // takes a Cv takes it above 0.
      const auto v = numberList<2>(row, text, ':');
      if (!positive(v[0]) || !positive(v[1]))
        needs(row, std::string(row.value) + " with each above 0 pF", text);
      member = std::pair{v[0], v[1]};
      return;
    }
    case ValueKind::FrequencyRange: {
      const auto [from, to] = frequencyRange(row, text);
      const float f1 = static_cast<float>(from), f3 = static_cast<float>(to);
      if (!(f1 > 0 && f1 < f3))
        needs(row, std::string(row.value) + " in MHz with 0 < FROM < TO", text);
      member = std::pair{f1, f3};
      return;
    }
    default: wrongKind(row);
  }
}

void readInto(std::optional<std::pair<double, double>>& member, const OptionRow& row,
              const std::string& text) {
  if (row.kind == ValueKind::Inputs) {
    const std::vector<double> v = boundedInputs(row, text);
    if (v.size() != 2) wrongKind(row);
    member = std::pair{v[0], v[1]};
    return;
  }
  if (row.kind == ValueKind::TemperatureRange) {
    const std::vector<double> v =
        realList(row, text, ':', 2, 2, std::string(row.value) + " in degC");
    member = std::pair{v[0], v[1]};
    return;
  }
  if (row.kind != ValueKind::FrequencyRange) wrongKind(row);
  member = frequencyRange(row, text);
}

void readInto(std::optional<std::array<float, 3>>& member, const OptionRow& row,
              const std::string& text) {
  if (row.kind != ValueKind::Triple) wrongKind(row);
  member = numberList<3>(row, text, ',');
}

void readInto(std::optional<BandRequirement>& member, const OptionRow& row,
              const std::string& text) {
  if (row.kind != ValueKind::Range) wrongKind(row);
  const auto v = numberList<2>(row, text, ':');
  member = BandRequirement{v[0], v[1]};
}

void readInto(std::vector<ParamSetting>& member, const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::Setting) wrongKind(row);
  member.push_back(settingOf(text));
}

// Names between commas; which names a command takes, it judges itself.
void readInto(std::vector<std::string>& member, const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::NameList) wrongKind(row);
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const auto stop = text.find(',', start);
    names.push_back(text.substr(start, stop == std::string::npos ? stop : stop - start));
    if (names.back().empty()) needs(row, std::string(row.value), text);
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  member = names;
}

// NAME=PCT[,NAME=PCT...]: the percentage in double precision, so that
// 50.000001 is not taken as 50, and within its bounds exactly.
void readInto(std::vector<ToleranceEntry>& member, const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::ToleranceList) wrongKind(row);
  std::vector<ToleranceEntry> read;
  for (std::size_t start = 0;;) {
    const std::size_t stop = text.find(',', start);
    const std::string item =
        text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos || eq == 0) needs(row, std::string(row.value), text);
    const std::optional<double> pct = realIn(row, std::string_view(item).substr(eq + 1));
    if (!pct) needs(row, std::string(row.value), text);
    if (!(*pct > 0 && *pct <= kMaxTolerancePct))
      bad("option " + nameOf(row) + ": " + item + ": a tolerance is more than 0 and at most " +
          std::to_string(static_cast<int>(kMaxTolerancePct)) + " %");
    read.push_back({item.substr(0, eq), *pct});
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  member.insert(member.end(), read.begin(), read.end());
}

// NF,P,FC[,RATIO], each within the bounds the row states: outside them the
// estimate is no longer one (400 dB of noise figure), or not a number.
void readInto(std::optional<LeesonInputs>& member, const OptionRow& row, const std::string& text) {
  if (row.inputs.size() < 4) wrongKind(row);
  const std::vector<double> v = boundedInputs(row, text);
  LeesonInputs in{.NFdB = v[0], .PdBm = v[1], .fcHz = v[2]};
  if (v.size() > 3) in.ratio = v[3];
  member = in;
}

// NF,FC: the device's noise figure and flicker corner, both needed.
void readInto(std::optional<DeviceNoise>& member, const OptionRow& row, const std::string& text) {
  const std::vector<double> v = boundedInputs(row, text);
  if (v.size() != 2) wrongKind(row);
  member = DeviceNoise{.NFdB = v[0], .fcHz = v[1]};
}

void readInto(LineLossRequest& member, const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::LineLoss) wrongKind(row);
  std::vector<double> losses;
  if (text != kMicrostripLineLoss) {
    const std::string what =
        "LC_DB[,LD_DB] in dB, each 0 or more, or " + std::string(kMicrostripLineLoss);
    losses = realList(row, text, ',', 1, 2, what);
    for (const double loss : losses)
      if (!(loss >= 0)) needs(row, what, text);
  }
  member.microstrip = losses.empty();
  member.Lc = losses.empty() ? std::nullopt : std::optional<double>(losses[0]);
  member.Ld = losses.size() > 1 ? std::optional<double>(losses[1]) : std::nullopt;
}

TemperatureCoefficients readTemperatureCoefficients(const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::TemperatureCoefficients) wrongKind(row);
  struct Named {
    std::string_view name;
    double TemperatureCoefficients::*field;
  };
  static constexpr Named kNames[] = {{"C", &TemperatureCoefficients::C},
                                     {"L", &TemperatureCoefficients::L},
                                     {"Cv", &TemperatureCoefficients::Cv},
                                     {"Er", &TemperatureCoefficients::Er}};
  TemperatureCoefficients tc;
  bool named[std::size(kNames)] = {};
  for (std::size_t start = 0;;) {
    const std::size_t stop = text.find(',', start);
    const std::string item =
        text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos || eq == 0) needs(row, std::string(row.value), text);
    const std::string name = item.substr(0, eq);
    const auto* which = std::find_if(std::begin(kNames), std::end(kNames),
                                     [&](const Named& n) { return n.name == name; });
    if (which == std::end(kNames))
      bad("option " + nameOf(row) + ": no coefficient is named " + quotedText(name) +
          " (the names: C L Cv Er)");
    bool& once = named[which - std::begin(kNames)];
    if (once) bad("option " + nameOf(row) + ": " + name + " is named twice");
    once = true;
    const std::optional<double> ppm = realIn(row, std::string_view(item).substr(eq + 1));
    if (!ppm) needs(row, std::string(row.value), text);
    if (!(std::fabs(*ppm) <= kMaxTcPpm))
      bad("option " + nameOf(row) + ": " + item + ": a temperature coefficient is from -" +
          shortestText(kMaxTcPpm) + " to " + shortestText(kMaxTcPpm) + " ppm/degC");
    tc.*(which->field) = *ppm;
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  return tc;
}

void readInto(std::optional<TemperatureCoefficients>& member, const OptionRow& row,
              const std::string& text) {
  member = readTemperatureCoefficients(row, text);
}

// One of the names a Choice lists, e.g. "kj, hj, none".
void checkChoice(const OptionRow& row, const std::string& text) {
  if (row.kind != ValueKind::Choice) wrongKind(row);
  const std::string names = row.choices ? row.choices() : std::string();
  std::string_view rest = names;
  while (!rest.empty()) {
    const auto comma = rest.find(", ");
    if (rest.substr(0, comma) == text) return;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
  }
  bad("option " + nameOf(row) + " needs one of " + names + ", not " + quotedText(text));
}

std::string keyFileText(const std::string& file) {
  KeyFileText read = readKeyFile(file);
  if (read.problem != KeyFileProblem::None)
    bad("cannot read the key file " + file + ": " + read.reason());
  return std::move(read.text);
}

}  // namespace tunex
