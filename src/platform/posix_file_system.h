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

  // `lock_wait`: how long a file's Lock waits for another program to let
  // it go before the step fails.
  explicit PosixFileSystem(std::chrono::milliseconds lock_wait = kLockWait)
      : lock_wait_(lock_wait) {}
  int Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) override;

 private:
  std::chrono::milliseconds lock_wait_;
};

}  // namespace nimbrel
