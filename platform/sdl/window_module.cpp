// The program's window module: the SDL window, which the program looks up
// by kWindowModuleEntry when it opens one.
#include "platform/sdl/sdl_frontend.h"

extern "C" {
extern const tunex::WindowModule tunexWindowModule;
const tunex::WindowModule tunexWindowModule = {&tunex::makeWindowFrontend};
}
