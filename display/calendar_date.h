#pragma once

namespace tunex {

// A day of the calendar, as the clock reports it and the report prints it.
struct CalendarDate {
  int year = 1970, month = 1, day = 1;
};

}  // namespace tunex
