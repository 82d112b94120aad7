#pragma once
// The fields of a batch result, each named once with its unit, and the
// renderers that read them: the CSV header and rows, the JSON objects and
// the aligned text rows all take their names from the same field.
//
// A field's key is its name and its unit ("fres" in MHz is fres_MHz, a
// percentage _pct, MHz/pF _MHz_per_pF), unless the field is keyed by its
// name alone (the microstrip table's h, w, Zo).

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tunex {

struct Field {
  std::string_view name;        // "fres"
  std::string_view unit;        // "MHz", "%", "MHz/pF"; empty for a pure number
  std::string_view label = {};  // the text table's label, when not the name ("w/h")
  bool unitInKey = true;

  std::string key() const;  // "fres_MHz"
  std::string_view textLabel() const { return label.empty() ? name : label; }
};

// One value of a row as every renderer writes it.
struct Cell {
  enum class Kind { Null, Single, Double, Integer, Boolean, Word };
  Kind kind = Kind::Null;
  double value = 0;
  int decimals = 0;  // a Single printed with this many decimals (0: shortest text)

  // A Word's text: a name such as a model's, written as it stands.
  std::string_view text;

  static Cell null() { return {}; }
  static Cell single(float v, int decimals = 0) {
    return {Kind::Single, static_cast<double>(v), decimals, {}};
  }
  static Cell single(std::optional<float> v) { return v ? single(*v) : null(); }
  static Cell real(double v) { return {Kind::Double, v, 0, {}}; }
  static Cell real(std::optional<double> v) { return v ? real(*v) : null(); }
  static Cell integer(long long v) { return {Kind::Integer, static_cast<double>(v), 0, {}}; }
  static Cell boolean(bool v) { return {Kind::Boolean, v ? 1.0 : 0.0, 0, {}}; }
  static Cell word(std::string_view w) { return {Kind::Word, 0, 0, w}; }
};

// A column of a result's rows: the field, and how a row gives its cell.
template <class Row>
struct Column {
  Field field;
  Cell (*cell)(const Row&);
};

// The text of a cell in CSV and text tables: singles as their shortest exact
// text (or fixed decimals), an empty text for a missing value.
std::string cellText(const Cell& cell);
// The same text appended to `line`, asking for no memory of its own.
void appendCellText(std::string& line, const Cell& cell);
// The text of a cell in a table for the eye: a double with eight
// significant digits, as many as a single's shortest text has at most;
// everything else as cellText writes it.
std::string tableText(const Cell& cell);
// The JSON value of a cell: a single as the double nearest its shortest
// text, so that it prints as that text; null for a missing value.
nlohmann::ordered_json cellJson(const Cell& cell);

// A single as a JSON number that prints as its shortest text.
nlohmann::ordered_json jsonSingle(float value);

// While one lives, jsonSingle gives a single's own value widened to a
// double instead of the double its shortest digits read as: the Python
// module's numbers are the singles themselves, while the command's text
// keeps its short digits. One per thread, as the module runs a command.
class ExactSinglesInJson {
 public:
  ExactSinglesInJson();
  ~ExactSinglesInJson();
  ExactSinglesInJson(const ExactSinglesInJson&) = delete;
  ExactSinglesInJson& operator=(const ExactSinglesInJson&) = delete;

 private:
  bool before_;
};

template <class Row>
void writeCsvHeader(std::ostream& out, std::span<const Column<Row>> columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i].field.key();
  out << '\n';
}

// Appends the row's CSV line, its newline included.
template <class Row>
void appendCsvRow(std::string& line, std::span<const Column<Row>> columns, const Row& row) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i) line += ',';
    appendCellText(line, columns[i].cell(row));
  }
  line += '\n';
}

// The rows' CSV lines, put together in one buffer and written a block at a
// time: a long table costs the text of its numbers and little more.
template <class Row, class Rows>
void writeCsvRows(std::ostream& out, std::span<const Column<Row>> columns, const Rows& rows) {
  constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;
  std::string block;
  block.reserve(kBlockBytes + 1024);
  for (const Row& row : rows) {
    appendCsvRow(block, columns, row);
    if (block.size() < kBlockBytes) continue;
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    block.clear();
  }
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

template <class Row>
nlohmann::ordered_json jsonObject(std::span<const Column<Row>> columns, const Row& row) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const Column<Row>& c : columns) j[c.field.key()] = cellJson(c.cell(row));
  return j;
}

// "label    value unit", one line a field, the values in one column.
template <class Row>
void writeTextRows(std::ostream& out, std::span<const Column<Row>> columns, const Row& row,
                   std::size_t labelWidth) {
  for (const Column<Row>& c : columns) {
    std::string label(c.field.textLabel());
    label.resize(std::max(labelWidth, label.size() + 1), ' ');
    out << label << tableText(c.cell(row));
    if (!c.field.unit.empty()) out << ' ' << c.field.unit;
    out << '\n';
  }
}

// A few rows side by side: one line a field, "label  v1  v2  v3  unit",
// each row's values in a column of its own under its heading.
template <class Row>
void writeTextColumns(std::ostream& out, std::span<const Column<Row>> columns,
                      std::span<const Row> rows, std::span<const std::string> headings,
                      std::size_t labelWidth) {
  std::vector<std::vector<std::string>> texts(columns.size());
  std::vector<std::size_t> widths(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    widths[r] = r < headings.size() ? headings[r].size() : 0;
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (std::size_t r = 0; r < rows.size(); ++r) {
      texts[c].push_back(tableText(columns[c].cell(rows[r])));
      widths[r] = std::max(widths[r], texts[c].back().size());
    }
  const auto pad = [](std::string text, std::size_t width) {
    text.resize(std::max(width, text.size() + 1), ' ');
    return text;
  };
  std::string line = pad("", labelWidth);
  for (std::size_t r = 0; r < rows.size(); ++r)
    line += pad(r < headings.size() ? headings[r] : "", widths[r] + 2);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out << line << '\n';
  for (std::size_t c = 0; c < columns.size(); ++c) {
    line = pad(std::string(columns[c].field.textLabel()), labelWidth);
    for (std::size_t r = 0; r < rows.size(); ++r) line += pad(texts[c][r], widths[r] + 2);
    line += columns[c].field.unit;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
}

}  // namespace tunex
