// The files a command writes, such as a chart, and the standard streams it
// writes to. A file is written whole or not at all: into a new file beside
// it, flushed to the disk and then renamed into place, so that a failure
// part way leaves the file that was there before as it was.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace nimbrel {

// Which file `path` names now, through any symbolic links; nothing when
// there is none.
std::optional<FileIdentity> IdentityOf(std::string_view path);
// Which file a program that finds a file by its name in any case would take
// `path` for: the one it names, or where it names none, one whose name
// differs only in case.
std::optional<FileIdentity> IdentityInAnyCase(std::string_view path);

class OutputFile {
 public:
  // The file that will be `path`. A device or a pipe at `path` (such as
  // /dev/null) is written straight; anything else is made beside it, and a
  // folder is refused. On failure nothing, with the errno value.
  static std::unique_ptr<OutputFile> Create(std::string_view path, int& failure);
  // Not put in place: the new file is removed again.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes all of `text`: 0, or the errno value of the failure.
  int Write(std::string_view text);
  // Flushes what was written to the disk and puts the file in place under
  // its name, replacing the one there (a symbolic link there is replaced,
  // never written through): 0, or the errno value, the earlier file kept.
  int PutInPlace();

 private:
  OutputFile(int fd, std::string path, std::string temporary);

  int fd_;
  std::string path_;
  std::string temporary_;  // empty when the file is written straight
};

// Writes all of `text` to standard output or standard error: 0, or the
// errno value of the failure.
int WriteToStandardOutput(std::string_view text);
int WriteToStandardError(std::string_view text);
// Whether standard error is a terminal, where a long command shows progress.
bool StandardErrorIsTerminal();

// The signals as every command wants them, whatever the parent left: a
// closed pipe ends the command quietly, as `nimbrel export | head` expects;
// a file grown past the size limit fails its write with EFBIG, which the
// command reports, instead of ending the process with no word.
void SetCommandSignals();
// From now on a closed pipe fails a write with EPIPE, which the command
// reports, instead of ending the process quietly: for an output written
// after the command's work is done and safe.
void ReportClosedPipes();

}  // namespace nimbrel
