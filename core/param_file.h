#pragma once
// The data file "tunex1.dat": one line of the 22 parameters in their fixed
// order, read at start-up and written when the program ends with F7.
// The save is atomic: a failed save leaves the old file as it was.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resonator_params.h"

namespace tunex {

inline constexpr const char* kDataFileName = "tunex1.dat";
// A new data file is readable by all and writable by its owner, less the umask.
inline constexpr mode_t kNewDataFileMode = 0644;

// Why a data file gave no record. A file that ends before its 22nd number,
// or whose field is not a number (which reads as 0 up to its first
// non-digit), holds too few; a number beyond the single range is refused.
enum class LoadProblem { None, Missing, CannotOpen, NotAFile, TooFewNumbers, NumberOutOfRange };

struct LoadReport {
  LoadProblem problem = LoadProblem::None;
  int error = 0;  // errno of a file that could not be opened or read
  int field = 0;  // 1 to 22: the number at which the line failed
  // The reason in words, e.g. "no such file", "it holds 12 of the 22 numbers".
  std::string reason() const;
};
// A data file is one short line. Reading stops after this many bytes, so that
// a runaway file cannot fill the memory; the 22 numbers stand long before.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{4} << 20;

class ParamFile {
 public:
  // Reads the file into p. True when all 22 numbers were read; on any
  // failure sets the load defaults and returns false. Never throws.
  static bool load(ResonatorParams& p, const std::filesystem::path& file = kDataFileName);
  // As load, and says why a file gave no record.
  static LoadReport read(ResonatorParams& p, const std::filesystem::path& file);
  // Writes p as one line with CR LF. Throws FileFailure (a Failure) when the
  // file cannot be written; the old file is then untouched and no temporary
  // file is left.
  static void save(const ResonatorParams& p, const std::filesystem::path& file = kDataFileName);

  // The bytes of the file for p, line end included.
  static std::string formatLine(const ResonatorParams& p);
  // Reads the bytes of a file into p as load does (defaults on failure).
  static bool parse(ResonatorParams& p, std::string_view bytes);
  static LoadReport parseReport(ResonatorParams& p, std::string_view bytes);
  static void setLoadDefaults(ResonatorParams& p);
};

}  // namespace tunex
