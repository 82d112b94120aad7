#pragma once
// A std::ostream into a ReplacingFile, so that text written for standard
// output (a table, a report) can go to a file through the same code: the
// file appears whole on commit() or not at all.

#include <filesystem>
#include <ostream>
#include <streambuf>

#include "system/replacing_file.h"

namespace tunex {

class ReplacingFileStream : public std::ostream {
 public:
  // Throws FileFailure as ReplacingFile does.
  explicit ReplacingFileStream(std::filesystem::path file,
                               ExistingFile existing = ExistingFile::Replace,
                               mode_t newFileMode = kNewFileMode);
  ReplacingFileStream(const ReplacingFileStream&) = delete;
  ReplacingFileStream& operator=(const ReplacingFileStream&) = delete;

  // Puts the file in place. Throws the FileFailure of the first write that
  // failed (the stream has been bad since) or of the commit itself.
  CommitOutcome commit();

 private:
  // Hands every byte to the file, whose buffer gathers them.
  class ToFile : public std::streambuf {
   public:
    explicit ToFile(ReplacingFile& file) : file_(file) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

   private:
    ReplacingFile& file_;
  };

  ReplacingFile file_;
  ToFile toFile_;
};

}  // namespace tunex
