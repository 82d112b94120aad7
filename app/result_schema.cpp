#include "app/result_schema.h"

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

std::string cellText(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Null: return {};
    case Cell::Kind::Single: {
      const float v = static_cast<float>(cell.value);
      return cell.decimals > 0 ? fixedText(v, cell.decimals) : shortestText(v);
    }
    case Cell::Kind::Double: return shortestText(cell.value);
    case Cell::Kind::Integer: return std::to_string(static_cast<long long>(cell.value));
    case Cell::Kind::Boolean: return cell.value != 0 ? "true" : "false";
    case Cell::Kind::Word: return std::string(cell.text);
  }
  return {};
}

std::string tableText(const Cell& cell) {
  constexpr int kTableDigits = 8;
  if (cell.kind == Cell::Kind::Double && std::isfinite(cell.value))
    return significantText(cell.value, kTableDigits);
  return cellText(cell);
}

nlohmann::ordered_json jsonSingle(float value) {
  if (!std::isfinite(value)) return nullptr;
  return shortestDouble(value);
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
