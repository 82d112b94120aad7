#pragma once
// The capacitor, varactor, inductor and transmission-line menus: a question
// on the prompt line, a selection key, a value typed on the entry line.
// A value changes the record at once; nothing is saved until F7.

#include "core/next_step.h"
#include "core/resonator_params.h"

namespace tunex {

class Screen;
class KeySource;

class ComponentMenus {
 public:
  static NextStep runCapacitorMenu(ResonatorParams& p, Screen& screen, KeySource& keys);
  static NextStep runVaractorMenu(ResonatorParams& p, Screen& screen, KeySource& keys);
  static NextStep runInductorMenu(ResonatorParams& p, Screen& screen, KeySource& keys);
  static NextStep runLineMenu(ResonatorParams& p, Screen& screen, KeySource& keys);
};

}  // namespace tunex
