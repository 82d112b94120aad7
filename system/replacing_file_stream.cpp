/*
 * Passes formatted text to a ReplacingFile, which keeps the first write error for commit() to
 * throw.
 */
#include "system/replacing_file_stream.h"

#include <utility>

namespace tunex {

ReplacingFileStream::ReplacingFileStream(std::filesystem::path file, ExistingFile existing,
                                         mode_t newFileMode)
    : std::ostream(nullptr), file_(std::move(file), existing, newFileMode), toFile_(file_) {
  // The base is built before toFile_, so it gets the buffer here, which also clears badbit.
  rdbuf(&toFile_);
}

CommitOutcome ReplacingFileStream::commit() {
  flush();
  return file_.commit();
}

// With no put area set, each single character comes here.
ReplacingFileStream::ToFile::int_type ReplacingFileStream::ToFile::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return file_.tryWrite(&byte, 1) ? c : traits_type::eof();
}

std::streamsize ReplacingFileStream::ToFile::xsputn(const char* s, std::streamsize n) {
  return n > 0 && !file_.tryWrite(s, static_cast<std::size_t>(n)) ? 0 : n;
}

}  // namespace tunex
