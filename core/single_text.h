#pragma once
// The shortest decimal text that reads back to the same single: what a
// user types after --set to get exactly the value a calculation found.
// "." as the point whatever the locale; "inf", "-inf" and "nan" for values
// that are no number a record can hold.

#include <string>

namespace tunex {

std::string shortestText(float value);

}  // namespace tunex
