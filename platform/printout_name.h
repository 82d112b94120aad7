#pragma once
// The file the printed sheets go to where no printer is named: the
// desktop's default printer target, and the name under which the web page
// gives its printer pane's sheets.

namespace tunex {

inline constexpr const char* kPrintoutFileName = "tunex1.prn";

}  // namespace tunex
