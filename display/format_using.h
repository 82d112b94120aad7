#pragma once
// Filling "#" number templates such as "####.#" or "#####.## MHz".
// Only "#" and "." form fields; every other character is copied as text.
// Throws Failure(IllegalFunctionCall) for a template without a field.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tunex {

std::string formatUsing(std::string_view tmpl, std::span<const float> values);
inline std::string formatUsing(std::string_view tmpl, std::initializer_list<float> values) {
  return formatUsing(tmpl, std::span<const float>(values.begin(), values.size()));
}

}  // namespace tunex
