#pragma once
// The web page's save: the data file is written as on the desktop, then the
// browser's storage is brought up to date. A storage that refuses the update
// makes the whole save fail: the file goes back to what it held before (or
// away, if there was none), so that the page, a restart and a reload all see
// the data saved last, and the Failure reaches the main loop as a failed
// save does. Knows nothing of the browser: the update is handed in.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "core/failure.h"
#include "core/param_file.h"
#include "core/resonator_params.h"
#include "system/data_file.h"
#include "system/replacing_file.h"

namespace tunex {

namespace synced_save_detail {

inline std::optional<std::string> bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts the file back as it was before a save that did not reach the storage,
// whole or not at all, as every file is written. The save's own failure is
// the one reported.
inline void restore(const std::filesystem::path& file, const std::optional<std::string>& before) {
  if (bytesOf(file) == before) return;
  std::error_code ignored;
  if (before) {
    try {
      replaceFile(file, *before, kNewDataFileMode);
    } catch (const Failure&) {
    }
  } else {
    std::filesystem::remove(file, ignored);
  }
}

}  // namespace synced_save_detail

// syncStorage returns false when the storage refused the update. (The save's
// own flushes may reach the storage already; Emscripten syncs a mount on
// fsync. The last step makes sure that the storage holds the end result.)
inline void saveAndSync(const ResonatorParams& p, const std::filesystem::path& file,
                        const std::function<bool()>& syncStorage) {
  const std::optional<std::string> before = synced_save_detail::bytesOf(file);
  try {
    saveDataFile(p, file);
    if (syncStorage()) return;
  } catch (const Failure&) {
    synced_save_detail::restore(file, before);
    throw;
  }
  synced_save_detail::restore(file, before);
  fail(FailureCode::DeviceIoError);
}

}  // namespace tunex
