#pragma once
// The 22 fields of the record in the data file's order, for the targets that
// build a record from raw bytes or compare two records field by field.

#include <array>

#include "core/resonator_params.h"

namespace tunex::fuzz {

inline constexpr std::array<ParamField, 22> kRecordFields = {
    &ResonatorParams::Er,  &ResonatorParams::h,   &ResonatorParams::t,       &ResonatorParams::w,
    &ResonatorParams::l,   &ResonatorParams::fo,  &ResonatorParams::sLambda, &ResonatorParams::Zo,
    &ResonatorParams::C1,  &ResonatorParams::C2,  &ResonatorParams::C3,      &ResonatorParams::Ct,
    &ResonatorParams::Cv1, &ResonatorParams::Cv2, &ResonatorParams::Cv3,     &ResonatorParams::Cs,
    &ResonatorParams::L1,  &ResonatorParams::L2,  &ResonatorParams::L3,      &ResonatorParams::Lt,
    &ResonatorParams::Lv,  &ResonatorParams::Ls};

}  // namespace tunex::fuzz
