#include "platform/clock.h"

#include <ctime>

namespace tunex {

namespace {
constexpr int kTmYearBase = 1900;  // struct tm counts years from 1900, months from 0
}

CalendarDate today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == std::time_t(-1) || !localtime_r(&now, &local)) return {};
  return {local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday};
}

}  // namespace tunex
