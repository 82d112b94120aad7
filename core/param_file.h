#pragma once
// The data file "tunex1.dat": one line of the 22 parameters in their fixed
// order, read at start-up and written when the program ends with F7. Here
// are the line's bytes and what they hold; system/data_file.h reads and
// saves the file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resonator_params.h"

namespace tunex {

inline constexpr const char* kDataFileName = "tunex1.dat";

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

class ParamFile {
 public:
  // The bytes of the file for p, line end included.
  static std::string formatLine(const ResonatorParams& p);
  // Reads the bytes of a file into p as readDataFile does (defaults on failure).
  static bool parse(ResonatorParams& p, std::string_view bytes);
  static LoadReport parseReport(ResonatorParams& p, std::string_view bytes);
  static void setLoadDefaults(ResonatorParams& p);
};

}  // namespace tunex
