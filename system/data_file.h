#pragma once
// The data file on the disk: read at start-up into the record, saved when
// the program ends with F7. The line's bytes are core/param_file.h's.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

#include "core/param_file.h"
#include "core/resonator_params.h"
#include "system/replacing_file.h"

namespace tunex {

// A new data file is readable by all and writable by its owner, less the umask.
inline constexpr mode_t kNewDataFileMode = 0644;
// A data file is one short line. Reading stops after this many bytes, so that
// a runaway file cannot fill the memory; the 22 numbers stand long before.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{4} << 20;

// Reads the file into p and says why it gave no record; on any failure sets
// the load defaults. A file that is not a regular one (a pipe, a device, a
// folder) is NotAFile, read no further. Never throws.
LoadReport readDataFile(ResonatorParams& p, const std::filesystem::path& file);
// As readDataFile: true when all 22 numbers were read.
bool loadDataFile(ResonatorParams& p, const std::filesystem::path& file = kDataFileName);
// Writes p as one line with CR LF. Throws FileFailure (a Failure) when the
// file cannot be written; the old file is then untouched and no temporary
// file is left. A file the user names on the command line may also be the
// standard output, a device or a FIFO (ExistingFile::ReplaceOrWriteInto).
void saveDataFile(const ResonatorParams& p, const std::filesystem::path& file = kDataFileName,
                  ExistingFile existing = ExistingFile::Replace);

}  // namespace tunex
