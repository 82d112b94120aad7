#include "core/varactor_table.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/decimal_text.h"
#include "core/digit_scan.h"

namespace tunex {

namespace {

constexpr std::array<std::string_view, 6> kColumnNames = {"V",     "C_pF",   "Q",
                                                          "f_MHz", "Rs_ohm", "tc_ppm_per_C"};
constexpr int kColumnCount = static_cast<int>(kColumnNames.size());

// pF and MHz to farad and hertz in Rs = 1 / (2 pi f C Q).
constexpr double kHzPerMHz = 1e6, kFaradPerPicofarad = 1e-12;

constexpr int index(TableColumn c) { return static_cast<int>(c); }

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The line without its comment and surrounding blanks (a CR included).
std::string_view content(std::string_view line) {
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
    line = line.substr(0, hash);
  return trimmed(line);
}

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t comma = line.find(',');
    out.push_back(trimmed(line.substr(0, comma)));
    if (comma == std::string_view::npos) return out;
    line.remove_prefix(comma + 1);
  }
}

// A decimal number and nothing else: an optional sign, digits with at most
// one point (at least one digit), an optional exponent; finite.
std::optional<double> number(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t at = 0, digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (digit(text[at])) {
      ++digits;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t e = at + 1;
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
    const std::size_t first = e;
    while (e < text.size() && digit(text[e])) ++e;
    if (e == first) return std::nullopt;
    at = e;
  }
  if (at != text.size()) return std::nullopt;
  const double value = digitsToDouble(text, DigitRadix::Decimal, negative);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

struct Header {
  int line = 0;
  // The field position of each column, or -1.
  std::array<int, kColumnCount> position{};
  bool has(TableColumn c) const { return position[index(c)] >= 0; }
};

std::variant<Header, TableProblem> readHeader(int line, std::string_view text) {
  Header h;
  h.line = line;
  h.position.fill(-1);
  const std::vector<std::string_view> names = fields(text);
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    int column = -1;
    for (int c = 0; c < kColumnCount; ++c)
      if (names[i] == kColumnNames[c]) column = c;
    if (column < 0) return TableProblem{line, TableRule::UnknownColumn, std::string(names[i])};
    if (h.position[column] >= 0)
      return TableProblem{line, TableRule::RepeatedColumn, std::string(names[i])};
    h.position[column] = i;
  }
  for (const TableColumn required : {TableColumn::V, TableColumn::C_pF})
    if (!h.has(required))
      return TableProblem{line, TableRule::MissingColumn, std::string(columnName(required))};
  if (h.has(TableColumn::Q) != h.has(TableColumn::f_MHz))
    return TableProblem{
        line, TableRule::QWithoutFrequency,
        std::string(columnName(h.has(TableColumn::Q) ? TableColumn::Q : TableColumn::f_MHz))};
  if (h.has(TableColumn::Q) && h.has(TableColumn::Rs_ohm))
    return TableProblem{line, TableRule::QAndRs, "Rs_ohm"};
  return h;
}

// One row's values by column, none where the field is empty or absent.
using RowValues = std::array<std::optional<double>, kColumnCount>;

std::variant<RowValues, TableProblem> readRow(const Header& h, int line, std::string_view text) {
  const std::vector<std::string_view> given = fields(text);
  int named = 0;
  for (const int p : h.position) named += p >= 0;
  if (static_cast<int>(given.size()) > named)
    return TableProblem{line, TableRule::TooManyFields, std::string(text)};
  RowValues values;
  for (int c = 0; c < kColumnCount; ++c) {
    const int p = h.position[c];
    if (p < 0 || p >= static_cast<int>(given.size()) || given[p].empty()) continue;
    values[c] = number(given[p]);
    if (!values[c]) return TableProblem{line, TableRule::NotANumber, std::string(given[p])};
  }
  return values;
}

}  // namespace

std::string_view columnName(TableColumn column) { return kColumnNames[index(column)]; }

TableParse parseVaractorTable(std::string_view text) {
  std::optional<Header> header;
  std::vector<RowValues> rows;
  std::vector<int> rowLines;
  int line = 0, lastLine = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::string_view raw =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++line;
    const std::string_view body = content(raw);
    if (body.empty()) continue;
    lastLine = line;
    if (!header) {
      auto h = readHeader(line, body);
      if (auto* problem = std::get_if<TableProblem>(&h)) return *problem;
      header = std::get<Header>(h);
      continue;
    }
    auto r = readRow(*header, line, body);
    if (auto* problem = std::get_if<TableProblem>(&r)) return *problem;
    rows.push_back(std::get<RowValues>(r));
    rowLines.push_back(line);
  }
  if (!header) return TableProblem{std::max(line, 1), TableRule::NoHeader, ""};

  // Each row's own values first: the required ones present and in range.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowValues& r = rows[i];
    const int at = rowLines[i];
    for (const TableColumn required : {TableColumn::V, TableColumn::C_pF})
      if (!r[index(required)])
        return TableProblem{at, TableRule::MissingValue, std::string(columnName(required))};
    const double V = *r[index(TableColumn::V)], C = *r[index(TableColumn::C_pF)];
    if (V < 0) return TableProblem{at, TableRule::NegativeVoltage, shortestText(V)};
    if (!(C > 0)) return TableProblem{at, TableRule::CapacitanceNotPositive, shortestText(C)};
    for (const TableColumn positive : {TableColumn::Q, TableColumn::f_MHz, TableColumn::Rs_ohm})
      if (r[index(positive)] && !(*r[index(positive)] > 0))
        return TableProblem{at, TableRule::NotPositive, std::string(columnName(positive))};
    if (const auto& tc = r[index(TableColumn::tc_ppm_per_C)]; tc && std::fabs(*tc) > kMaxTcPpm)
      return TableProblem{at, TableRule::TcOutOfRange, shortestText(*tc)};
    if (i == 0) continue;
    const double previousV = *rows[i - 1][index(TableColumn::V)];
    const double previousC = *rows[i - 1][index(TableColumn::C_pF)];
    if (!(V > previousV)) return TableProblem{at, TableRule::VoltageNotIncreasing, shortestText(V)};
    if (!(C < previousC))
      return TableProblem{at, TableRule::CapacitanceNotDecreasing, shortestText(C)};
  }
  if (static_cast<int>(rows.size()) < kMinTableRows)
    return TableProblem{lastLine, TableRule::TooFewRows, std::to_string(rows.size())};

  // The optional columns: on every row, or on the first one for all.
  for (const TableColumn optional :
       {TableColumn::Q, TableColumn::f_MHz, TableColumn::Rs_ohm, TableColumn::tc_ppm_per_C}) {
    const int c = index(optional);
    if (!header->has(optional)) continue;
    if (!rows[0][c])
      return TableProblem{rowLines[0], TableRule::MissingValue, std::string(columnName(optional))};
    int later = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) later += rows[i][c].has_value();
    if (later == 0) {
      for (std::size_t i = 1; i < rows.size(); ++i) rows[i][c] = rows[0][c];
      continue;
    }
    for (std::size_t i = 1; i < rows.size(); ++i)
      if (!rows[i][c])
        return TableProblem{rowLines[i], TableRule::PartlyGiven, std::string(columnName(optional))};
  }

  VaractorTable table;
  table.hasRs = header->has(TableColumn::Q) || header->has(TableColumn::Rs_ohm);
  table.hasTc = header->has(TableColumn::tc_ppm_per_C);
  for (const RowValues& r : rows) {
    VaractorPoint p;
    p.V = *r[index(TableColumn::V)];
    p.C = *r[index(TableColumn::C_pF)];
    p.tc = r[index(TableColumn::tc_ppm_per_C)];
    p.Q = r[index(TableColumn::Q)];
    p.fMHz = r[index(TableColumn::f_MHz)];
    if (p.Q)
      p.Rs = 1 / (2 * std::numbers::pi * *p.fMHz * kHzPerMHz * p.C * kFaradPerPicofarad * *p.Q);
    else
      p.Rs = r[index(TableColumn::Rs_ohm)];
    table.points.push_back(p);
  }
  return table;
}

}  // namespace tunex
