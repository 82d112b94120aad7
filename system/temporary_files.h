#pragma once
// The hidden temporary files that writers hold while they write, in a fixed
// table that a signal handler may walk. A run that SIGINT, SIGTERM, SIGHUP
// or SIGPIPE ends removes them (a long table can be a large one) and keeps
// every file they were to replace as it was, then dies of the signal, so
// that the shell sees 128 and its number and nothing is printed.

namespace tunex {

// Notes a temporary file; returns its slot, or -1 when the table is full or
// the path too long for it (that file then stays behind on a signal).
int noteTemporaryFile(const char* path) noexcept;
// The file of the slot has its name, or is gone: no longer removed.
void forgetTemporaryFile(int slot) noexcept;
// Removes every noted file. Async-signal-safe.
void removeTemporaryFiles() noexcept;
// Removes the temporary files on those four signals, then ends by the
// signal with its default action. A signal ignored when the program started
// (nohup's SIGHUP) stays ignored.
void removeTemporaryFilesOnSignals() noexcept;

}  // namespace tunex
