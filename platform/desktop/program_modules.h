#pragma once
// The program's modules: the parts that load libraries few runs need (the
// window's SDL with sound, X11 and Wayland; the plot's cairo with its fonts
// and images) are shared objects the program opens when a window opens or
// a figure is asked for, so that a batch command starts without them.
//
// A module NAME is NAME.so in lib/ARCH/tunex (lib/tunex where the system
// has no architecture folders) of the folder above the executable's:
// build/test/app/tunex finds build/test/lib/x86_64-linux-gnu/tunex,
// /usr/bin/tunex /usr/lib/x86_64-linux-gnu/tunex; else in the folder the
// program was installed to.

namespace tunex {

// The address of the entry `symbol` of the module `name`, which is opened
// on the first call and stays open. Throws std::runtime_error with a
// one-line reason when neither place has it or it has no such entry.
const void* programModuleEntry(const char* name, const char* symbol);

// The entry as the object of type Entry that the module defines.
template <class Entry>
const Entry& programModule(const char* name, const char* symbol) {
  return *static_cast<const Entry*>(programModuleEntry(name, symbol));
}

}  // namespace tunex
