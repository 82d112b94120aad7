#pragma once

#include "display/calendar_date.h"

namespace tunex {

// Today's date from the system clock, in local time.
CalendarDate today();

}  // namespace tunex
