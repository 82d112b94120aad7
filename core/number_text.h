#pragma once
// The text of one value in the data file: 7 significant digits, fixed
// notation where it fits, else d.ddddddE+nn; no blanks, a hyphen for minus.

#include <string>

namespace tunex {

std::string numberText(float v);

// The shortest text that reads back to the same single, "." as the point in
// any locale: what the command line's outputs and messages write.
std::string singleText(float value);

// A double in a message: six significant digits (%g's form), "." as the
// point in any locale.
std::string figureText(double value);

}  // namespace tunex
