#include "screens/status_frame.h"
// placeholder: to be implemented
namespace tunex {
void StatusFrame::draw(Screen&) {}
NextStep StatusFrame::enterDumpMode(Screen&) { return NextStep::Poll; }
}  // namespace tunex
