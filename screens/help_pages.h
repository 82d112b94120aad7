#pragma once
// The four pages of information shown for F1; a ring paged with space
// (and PgDn from page 2 on), left with Esc or F7 for a fresh main screen.
// They read and change no parameter.

#include "core/next_step.h"

namespace tunex {

class Screen;
class KeySource;

class HelpPages {
 public:
  static NextStep show(Screen& screen, KeySource& keys);
};

}  // namespace tunex
