#include "core/substrate_presets.h"

#include <array>

namespace tunex {

namespace {

constexpr std::array<SubstratePreset, 7> kPresets{{
    // Glass-epoxy FR-4: the values commonly taken for a generic board; the
    // grades of IPC-4101 (/21 and kin) and their datasheets range from about
    // 4.2 to 4.8 and 0.015 to 0.025, and state no one frequency.
    {"fr4", 4.5f, 0.02, "typical"},
    // Isola 370HR, product page and data sheet: Dk 4.04, Df 0.021, with no
    // frequency stated beside the headline values.
    {"is370hr", 4.04f, 0.021, "typical"},
    // Isola FR408HR data sheet: Dk 3.69 and Df 0.0091 at 1 GHz.
    {"fr408hr", 3.69f, 0.0091, "1 GHz"},
    // Rogers RO4003C data sheet: design Dk 3.55 (the process Dk is 3.38);
    // Df 0.0027 at 10 GHz.
    {"ro4003c", 3.55f, 0.0027, "10 GHz"},
    // Rogers RO4350B data sheet: design Dk 3.66 (process Dk 3.48); Df 0.0037
    // at 10 GHz.
    {"ro4350b", 3.66f, 0.0037, "10 GHz"},
    // Rogers RT/duroid 5880 data sheet: Dk 2.20 and Df 0.0009 at 10 GHz.
    {"rt5880", 2.20f, 0.0009, "10 GHz"},
    // 96 % alumina thick-film substrate: 9.4 and 0.0003, typical of the
    // vendors' data sheets, which range from about 9.0 to 9.6.
    {"alumina96", 9.4f, 0.0003, "typical"},
}};

}  // namespace

std::span<const SubstratePreset> substratePresets() { return kPresets; }

const SubstratePreset* substrateNamed(std::string_view name) {
  for (const SubstratePreset& preset : kPresets)
    if (preset.name == name) return &preset;
  return nullptr;
}

std::string substrateNames() {
  std::string names;
  for (const SubstratePreset& preset : kPresets) {
    if (!names.empty()) names += ", ";
    names += preset.name;
  }
  return names;
}

}  // namespace tunex
