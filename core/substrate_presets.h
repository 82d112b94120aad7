#pragma once
// Substrates by name: the relative permittivity and loss tangent of common
// laminates and ceramics, with the frequency each is stated at ("typical"
// where the source gives none). A starting point only: the datasheet of the
// laminate actually used wins over a preset.

#include <span>
#include <string>
#include <string_view>

namespace tunex {

struct SubstratePreset {
  std::string_view name;  // "fr4", "ro4350b", ...
  float Er = 0;           // as the record holds it
  double tanDelta = 0;
  std::string_view statedAt;  // "1 GHz", "10 GHz" or "typical"
};

// In the order they are listed.
std::span<const SubstratePreset> substratePresets();
// Nothing (nullptr) for an unknown name.
const SubstratePreset* substrateNamed(std::string_view name);
// "fr4, is370hr, ...": for a message that lists them.
std::string substrateNames();

}  // namespace tunex
