#include "shell/main_loop.h"
// placeholder: to be implemented
namespace tunex {
int MainLoop::run() { return 0; }
}  // namespace tunex
