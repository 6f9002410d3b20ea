// The program's files on the host: plain POSIX files in the current folder.
#pragma once

#include "platform/files.h"

namespace nimbrel {

class PosixFileSystem final : public FileSystem {
 public:
  int Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) override;
};

}  // namespace nimbrel
