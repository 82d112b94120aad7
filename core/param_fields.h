#pragma once
// The 22 fields of the record with their data-file names, in the order of
// the data file. Files of earlier runs are read by position, so this order
// never changes. The names are those the command line and JSON use.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/resonator_params.h"

namespace tunex {

// What a parameter is in the circuit: the microstrip's board (its
// dimensions and fo, which reach the circuit only through Zo and sLambda),
// the line, a fixed capacitor, a varactor setting or an inductor.
enum class ParamKind { Board, Line, Capacitor, Varactor, Inductor };

struct NamedField {
  std::string_view name;
  ParamField field;
  ParamKind kind;
};

inline constexpr std::array<NamedField, 22> kParamFields = {{
    {"Er", &ResonatorParams::Er, ParamKind::Board},
    {"h", &ResonatorParams::h, ParamKind::Board},
    {"t", &ResonatorParams::t, ParamKind::Board},
    {"w", &ResonatorParams::w, ParamKind::Board},
    {"l", &ResonatorParams::l, ParamKind::Board},
    {"fo", &ResonatorParams::fo, ParamKind::Board},
    {"sLambda", &ResonatorParams::sLambda, ParamKind::Line},
    {"Zo", &ResonatorParams::Zo, ParamKind::Line},
    {"C1", &ResonatorParams::C1, ParamKind::Capacitor},
    {"C2", &ResonatorParams::C2, ParamKind::Capacitor},
    {"C3", &ResonatorParams::C3, ParamKind::Capacitor},
    {"Ct", &ResonatorParams::Ct, ParamKind::Capacitor},
    {"Cv1", &ResonatorParams::Cv1, ParamKind::Varactor},
    {"Cv2", &ResonatorParams::Cv2, ParamKind::Varactor},
    {"Cv3", &ResonatorParams::Cv3, ParamKind::Varactor},
    {"Cs", &ResonatorParams::Cs, ParamKind::Capacitor},
    {"L1", &ResonatorParams::L1, ParamKind::Inductor},
    {"L2", &ResonatorParams::L2, ParamKind::Inductor},
    {"L3", &ResonatorParams::L3, ParamKind::Inductor},
    {"Lt", &ResonatorParams::Lt, ParamKind::Inductor},
    {"Lv", &ResonatorParams::Lv, ParamKind::Inductor},
    {"Ls", &ResonatorParams::Ls, ParamKind::Inductor},
}};

// The record whose fields hold these values, given in the file's order.
constexpr ResonatorParams recordInFileOrder(const std::array<float, kParamFields.size()>& values) {
  ResonatorParams p;
  for (std::size_t i = 0; i < kParamFields.size(); ++i) p.*kParamFields[i].field = values[i];
  return p;
}

// How many parameters are of these kinds.
constexpr std::size_t paramCountOf(std::initializer_list<ParamKind> kinds) {
  std::size_t count = 0;
  for (const ParamKind kind : kinds)
    for (const NamedField& f : kParamFields) count += f.kind == kind ? 1 : 0;
  return count;
}

// The names of the parameters of these kinds, kind by kind in the order
// given, each kind's in the data file's order: the lists of the parts a
// design varies and a tolerance groups.
template <ParamKind... kinds>
constexpr std::array<std::string_view, paramCountOf({kinds...})> paramNamesOf() {
  std::array<std::string_view, paramCountOf({kinds...})> names{};
  std::size_t i = 0;
  for (const ParamKind kind : {kinds...})
    for (const NamedField& f : kParamFields)
      if (f.kind == kind) names[i++] = f.name;
  return names;
}

// The field of a data-file name (exact case), or none.
constexpr std::optional<ParamField> paramFieldNamed(std::string_view name) {
  for (const NamedField& f : kParamFields)
    if (f.name == name) return f.field;
  return std::nullopt;
}

}  // namespace tunex
