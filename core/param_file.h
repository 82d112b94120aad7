#pragma once
// The data file "tunex1.dat": one line of the 22 parameters in their fixed
// order, read at start-up and written when the program ends with F7.
// The save is atomic: a failed save leaves the old file as it was.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/resonator_params.h"

namespace tunex {

inline constexpr const char* kDataFileName = "tunex1.dat";
// A new data file is readable by all and writable by its owner, less the umask.
inline constexpr mode_t kNewDataFileMode = 0644;

class ParamFile {
 public:
  // Reads the file into p. True when all 22 numbers were read; on any
  // failure sets the load defaults and returns false. Never throws.
  static bool load(ResonatorParams& p, const std::filesystem::path& file = kDataFileName);
  // Writes p as one line with CR LF. Throws FileFailure (a Failure) when the
  // file cannot be written; the old file is then untouched and no temporary
  // file is left.
  static void save(const ResonatorParams& p, const std::filesystem::path& file = kDataFileName);

  // The bytes of the file for p, line end included.
  static std::string formatLine(const ResonatorParams& p);
  // Reads the bytes of a file into p as load does (defaults on failure).
  static bool parse(ResonatorParams& p, std::string_view bytes);
  static void setLoadDefaults(ResonatorParams& p);
};

}  // namespace tunex
