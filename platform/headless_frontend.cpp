#include "platform/headless_frontend.h"
#include "display/failure.h"
// placeholder: to be implemented
namespace tunex {
KeyEvent HeadlessFrontend::pollKey() { throw ProgramEnd{0}; }
}  // namespace tunex
