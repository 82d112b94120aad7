#pragma once
// The 22 fields of the record with their data-file names, in the order of
// the data file. Files of earlier runs are read by position, so this order
// never changes. The names are those the command line and JSON use.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/resonator_params.h"

namespace tunex {

struct NamedField {
  std::string_view name;
  ParamField field;
};

inline constexpr std::array<NamedField, 22> kParamFields = {{
    {"Er", &ResonatorParams::Er},
    {"h", &ResonatorParams::h},
    {"t", &ResonatorParams::t},
    {"w", &ResonatorParams::w},
    {"l", &ResonatorParams::l},
    {"fo", &ResonatorParams::fo},
    {"sLambda", &ResonatorParams::sLambda},
    {"Zo", &ResonatorParams::Zo},
    {"C1", &ResonatorParams::C1},
    {"C2", &ResonatorParams::C2},
    {"C3", &ResonatorParams::C3},
    {"Ct", &ResonatorParams::Ct},
    {"Cv1", &ResonatorParams::Cv1},
    {"Cv2", &ResonatorParams::Cv2},
    {"Cv3", &ResonatorParams::Cv3},
    {"Cs", &ResonatorParams::Cs},
    {"L1", &ResonatorParams::L1},
    {"L2", &ResonatorParams::L2},
    {"L3", &ResonatorParams::L3},
    {"Lt", &ResonatorParams::Lt},
    {"Lv", &ResonatorParams::Lv},
    {"Ls", &ResonatorParams::Ls},
}};

// The record whose fields hold these values, given in the file's order.
constexpr ResonatorParams recordInFileOrder(const std::array<float, kParamFields.size()>& values) {
  ResonatorParams p;
  for (std::size_t i = 0; i < kParamFields.size(); ++i) p.*kParamFields[i].field = values[i];
  return p;
}

// The field of a data-file name (exact case), or none.
constexpr std::optional<ParamField> paramFieldNamed(std::string_view name) {
  for (const NamedField& f : kParamFields)
    if (f.name == name) return f.field;
  return std::nullopt;
}

}  // namespace tunex
