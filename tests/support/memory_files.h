// Files held in memory for tests, with failures on demand: any operation on
// any file can be told to fail with an errno value.
#pragma once

#include <map>
#include <string>

#include "platform/files.h"

namespace nimbrel::testing {

enum class FileOp { kOpen, kRead, kSize, kWrite, kTruncate, kSync, kLock, kUnlock };

class MemoryFiles final : public FileSystem {
 public:
  void Put(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }
  bool Has(const std::string& name) const { return files_.count(name) != 0; }
  const std::string& Get(const std::string& name) const { return files_.at(name); }

  // The `nth` (from 1) call of `op` on `name` from now on fails with `errno_value`.
  void FailOn(const std::string& name, FileOp op, int errno_value, int nth = 1);
  // When a write fails, it first writes this many of its bytes (a torn write).
  void SetTornWriteBytes(std::size_t bytes) { torn_write_bytes_ = bytes; }
  int open_count() const { return open_count_; }
  // How many open files hold their file's lock now.
  int locks_held() const { return locks_held_; }

  int Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) override;

  // For the open files: the failure due now for `op`, or 0.
  int Due(const std::string& name, FileOp op);
  std::string& Bytes(const std::string& name) { return files_[name]; }
  std::size_t torn_write_bytes() const { return torn_write_bytes_; }
  void Closed() { --open_count_; }
  void Locked(int change) { locks_held_ += change; }

 private:
  struct Failure {
    int errno_value;
    int calls_left;
  };
  std::map<std::string, std::string> files_;
  std::map<std::pair<std::string, FileOp>, Failure> failures_;
  std::size_t torn_write_bytes_ = 0;
  int open_count_ = 0;
  int locks_held_ = 0;
};

}  // namespace nimbrel::testing
