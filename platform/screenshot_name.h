#pragma once
// The name of a screenshot taken with the Print Screen key:
// tunex-YYYYMMDD-HHMMSS.png from the local time, and -2, -3, ... after it
// for further shots within the same second, so that none replaces another.

#include <cstdio>
#include <ctime>
#include <string>

namespace tunex {

inline std::string screenshotName(const std::tm& t, int attempt) {
  char name[64];
  if (attempt <= 1)
    std::snprintf(name, sizeof name, "tunex-%04d%02d%02d-%02d%02d%02d.png", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  else
    std::snprintf(name, sizeof name, "tunex-%04d%02d%02d-%02d%02d%02d-%d.png", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, attempt);
  return name;
}

}  // namespace tunex
