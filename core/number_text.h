#pragma once
// The text of one value in the data file: 7 significant digits, fixed
// notation where it fits, else d.ddddddE+nn; no blanks, a hyphen for minus.

#include <string>

namespace tunex {

std::string numberText(float v);

}  // namespace tunex
