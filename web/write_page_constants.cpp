// Writes the web page's constants script (platform/web/page_constants.h)
// to standard output; the build runs it with node and keeps the output as
// tunex-constants.js beside the page.
#include <cstdio>

#include "platform/web/page_constants.h"

int main() {
  const std::string script = tunex::page::pageConstantsScript();
  return std::fputs(script.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
