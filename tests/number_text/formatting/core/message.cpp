// printf's "%g" named in a comment is no call.
#include <cstdio>
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}
