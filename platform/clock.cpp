#include "platform/clock.h"
// placeholder: to be implemented
namespace tunex {
CalendarDate today() { return {}; }
}  // namespace tunex
