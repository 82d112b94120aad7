#include "screens/help_pages.h"
// placeholder: to be implemented
namespace tunex {
NextStep HelpPages::show(Screen&, KeySource&) { return NextStep::MainScreen; }
}  // namespace tunex
