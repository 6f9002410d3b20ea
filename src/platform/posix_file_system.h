// The program's files on the host: plain POSIX files in the current folder.
#pragma once

#include <chrono>

#include "platform/files.h"

namespace nimbrel {

class PosixFileSystem final : public FileSystem {
 public:
  // Ten seconds: long enough for another program to add its line and let
  // the file go, short enough that one holding it for good does not seem
  // to hang this one.
  static constexpr std::chrono::milliseconds kLockWait{10'000};

  // Which files open: any that can be read (the commands read pipes), or
  // regular files alone (ESPIPE for any other).
  enum class FileKinds { kAny, kRegularOnly };

  // `lock_wait`: how long a file's Lock waits for another program to let
  // it go before the step fails.
  explicit PosixFileSystem(std::chrono::milliseconds lock_wait = kLockWait,
                           FileKinds kinds = FileKinds::kAny)
      : lock_wait_(lock_wait), kinds_(kinds) {}
  int Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) override;

 private:
  std::chrono::milliseconds lock_wait_;
  FileKinds kinds_;
};

}  // namespace nimbrel
