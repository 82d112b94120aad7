#include "platform/desktop/program_modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#ifndef TUNEX_MODULE_SUBDIR
#define TUNEX_MODULE_SUBDIR "lib/tunex"
#endif
#ifndef TUNEX_MODULE_DIR
#define TUNEX_MODULE_DIR "/usr/" TUNEX_MODULE_SUBDIR
#endif

namespace tunex {

namespace {

namespace fs = std::filesystem;

// Where the modules sit, relative to the folder of the executable.
constexpr const char* kModuleFolder = "../" TUNEX_MODULE_SUBDIR;

// The module's file beside the executable where it is there, else in the
// folder the program was installed to.
fs::path moduleFile(const char* name) {
  const std::string file = std::string(name) + ".so";
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    fs::path beside = self.parent_path() / kModuleFolder / file;
    if (fs::exists(beside, error)) return beside;
  }
  return fs::path(TUNEX_MODULE_DIR) / file;
}

}  // namespace

const void* programModuleEntry(const char* name, const char* symbol) {
  const fs::path file = moduleFile(name);
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* reason = dlerror();
    throw std::runtime_error("cannot load the program's " + std::string(name) +
                             " module: " + (reason ? reason : file.string()));
  }
  const void* entry = dlsym(module, symbol);
  if (!entry)
    throw std::runtime_error("the program's module " + file.string() + " has no entry " + symbol);
  return entry;
}

}  // namespace tunex
