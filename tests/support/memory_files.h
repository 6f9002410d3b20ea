// Files held in memory for tests, with failures on demand: any operation on
// any file can be told to fail with an errno value. A name can be given a
// new file, or lose its file, while files opened by it stay open, as
// editors replace files and users remove them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/files.h"

namespace nimbrel::testing {

enum class FileOp { kOpen, kRead, kSize, kWrite, kTruncate, kSync, kLock, kUnlock };

class MemoryFiles final : public FileSystem {
 public:
  // A file's bytes, shared by the name and the files opened by it.
  using Content = std::shared_ptr<std::string>;

  // Puts `bytes` into the file that `name` names, or a new one.
  void Put(const std::string& name, std::string bytes);
  // `name` names a new file holding `bytes`; files open by it keep the old one.
  void Replace(const std::string& name, std::string bytes);
  // `name` names no file any more; files open by it keep theirs.
  void Remove(const std::string& name) { files_.erase(name); }
  bool Has(const std::string& name) const { return files_.count(name) != 0; }
  const std::string& Get(const std::string& name) const { return *files_.at(name); }
  // The file `name` takes bytes only at its end, as one marked append-only.
  void SetAppendOnly(const std::string& name) { append_only_.insert(name); }

  // The `nth` (from 1) call of `op` on `name` from now on fails with `errno_value`.
  void FailOn(const std::string& name, FileOp op, int errno_value, int nth = 1);
  // Just before the `nth` (from 1) call of `op` on `name` from now on, as
  // another program could do meanwhile.
  void Before(const std::string& name, FileOp op, std::function<void()> action, int nth = 1);
  // When a write fails, it first writes this many of its bytes (a torn write).
  void SetTornWriteBytes(std::size_t bytes) { torn_write_bytes_ = bytes; }
  int open_count() const { return open_count_; }
  // How many open files hold their file's lock now.
  int locks_held() const { return locks_held_; }

  int Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) override;

  // For the open files: the failure due now for `op`, or 0.
  int Due(const std::string& name, FileOp op);
  std::string& Bytes(const std::string& name);
  // The file that `name` names now, if any.
  Content Named(const std::string& name) const;
  std::size_t torn_write_bytes() const { return torn_write_bytes_; }
  void Closed() { --open_count_; }
  void Locked(int change) { locks_held_ += change; }

 private:
  struct Failure {
    int errno_value;
    int calls_left;
  };
  std::map<std::string, Content> files_;
  std::set<std::string> append_only_;
  struct Action {
    std::function<void()> action;
    int calls_left;
  };
  std::map<std::pair<std::string, FileOp>, Failure> failures_;
  std::map<std::pair<std::string, FileOp>, Action> actions_;
  std::size_t torn_write_bytes_ = 0;
  int open_count_ = 0;
  int locks_held_ = 0;
};

// `bytes` in memory files of their own, opened for reading.
struct OpenedBytes {
  explicit OpenedBytes(std::string bytes) {
    files.Put("file", std::move(bytes));
    files.Open("file", OpenMode::kRead, file);
  }
  MemoryFiles files;
  std::unique_ptr<OpenFile> file;  // goes before the files it reads
};

}  // namespace nimbrel::testing
