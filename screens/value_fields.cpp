#include "screens/value_fields.h"

#include "display/screen.h"

namespace tunex {

const std::array<ValueField, 17> kValueFields = {{
    {&ResonatorParams::Ct, 15, 5, "####.#"},
    {&ResonatorParams::C2, 3, 30, "####.#"},
    {&ResonatorParams::C3, 15, 41, "####.#"},
    {&ResonatorParams::Cs, 7, 25, "####.#"},
    {&ResonatorParams::C1, 15, 25, "####.#"},
    {&ResonatorParams::Cv1, 22, 52, "####.#"},
    {&ResonatorParams::Cv2, 22, 61, "####.#"},
    {&ResonatorParams::Cv3, 22, 70, "####.#"},
    {&ResonatorParams::Lt, 16, 5, "####.#"},
    {&ResonatorParams::L2, 4, 30, "####.#"},
    {&ResonatorParams::L3, 16, 41, "####.#"},
    {&ResonatorParams::Ls, 8, 25, "####.#"},
    {&ResonatorParams::L1, 16, 25, "####.#"},
    {&ResonatorParams::Lv, 10, 41, "####.#"},
    {&ResonatorParams::Zo, 4, 5, "######.# ohm"},
    {&ResonatorParams::sLambda, 5, 5, "###.#### "},
    {&ResonatorParams::fo, 6, 5, "#####.## MHz"},
}};

void showValueField(Screen& screen, const ResonatorParams& p, ParamField field) {
  for (const ValueField& f : kValueFields) {
    if (f.field != field) continue;
    screen.printUsingAt(f.row, f.column, f.tmpl, {p.*field});
    return;
  }
}

}  // namespace tunex
