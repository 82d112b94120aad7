#include "platform/key_script.h"
// placeholder: to be implemented
namespace tunex {
std::vector<KeyScriptItem> parseKeyScript(std::string_view) { return {}; }
}  // namespace tunex
