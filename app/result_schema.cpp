#include "app/result_schema.h"

#include <charconv>
#include <cmath>

#include "core/decimal_text.h"

namespace tunex {

std::string Field::key() const {
  std::string key(name);
  if (!unitInKey || unit.empty()) return key;
  key += '_';
  for (const char c : unit) {
    if (c == '%')
      key += "pct";
    else if (c == '/')
      key += "_per_";
    else if (c == ' ')
      key += '_';
    else
      key += c;
  }
  return key;
}

void appendCellText(std::string& line, const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Null: return;
    case Cell::Kind::Single: {
      const float v = static_cast<float>(cell.value);
      if (cell.decimals > 0)
        line += fixedText(v, cell.decimals);
      else
        appendShortest(line, v);
      return;
    }
    case Cell::Kind::Double: appendShortest(line, cell.value); return;
    case Cell::Kind::Integer: {
      char digits[24];
      const auto end =
          std::to_chars(digits, digits + sizeof digits, static_cast<long long>(cell.value)).ptr;
      line.append(digits, static_cast<std::size_t>(end - digits));
      return;
    }
    case Cell::Kind::Boolean: line += cell.value != 0 ? "true" : "false"; return;
    case Cell::Kind::Word: line += cell.text; return;
  }
}

std::string cellText(const Cell& cell) {
  std::string text;
  appendCellText(text, cell);
  return text;
}

std::string tableText(const Cell& cell) {
  constexpr int kTableDigits = 8;
  if (cell.kind == Cell::Kind::Double && std::isfinite(cell.value))
    return significantText(cell.value, kTableDigits);
  return cellText(cell);
}

namespace {
thread_local bool exactSingles = false;
}  // namespace

ExactSinglesInJson::ExactSinglesInJson() : before_(exactSingles) { exactSingles = true; }
ExactSinglesInJson::~ExactSinglesInJson() { exactSingles = before_; }

nlohmann::ordered_json jsonSingle(float value) {
  if (!std::isfinite(value)) return nullptr;
  return exactSingles ? static_cast<double>(value) : shortestDouble(value);
}

nlohmann::ordered_json cellJson(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Null: return nullptr;
    case Cell::Kind::Single: return jsonSingle(static_cast<float>(cell.value));
    case Cell::Kind::Double:
      return std::isfinite(cell.value) ? nlohmann::ordered_json(cell.value) : nullptr;
    case Cell::Kind::Integer: return static_cast<long long>(cell.value);
    case Cell::Kind::Boolean: return cell.value != 0;
    case Cell::Kind::Word: return std::string(cell.text);
  }
  return nullptr;
}

}  // namespace tunex
