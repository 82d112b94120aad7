#pragma once
// The 17 value fields of the main screen: where each parameter's value
// stands and with which template it is printed. The colour is the caller's;
// the five microstrip values have no field here.

#include <array>
#include <string_view>

#include "core/resonator_params.h"

namespace tunex {

class Screen;

struct ValueField {
  ParamField field;
  int row;
  int column;
  std::string_view tmpl;
};

// In the order in which the main screen prints them.
extern const std::array<ValueField, 17> kValueFields;

// Prints one parameter's value at its field with its template, then a line
// end, in the current text colour. Parameters without a field print nothing.
void showValueField(Screen& screen, const ResonatorParams& p, ParamField field);

}  // namespace tunex
