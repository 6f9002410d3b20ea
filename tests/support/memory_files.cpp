#include "support/memory_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace nimbrel::testing {

namespace {

class MemoryFile final : public OpenFile {
 public:
  MemoryFile(MemoryFiles& files, std::string name) : files_(files), name_(std::move(name)) {}
  ~MemoryFile() override {
    if (locked_) files_.Locked(-1);
    files_.Closed();
  }

  int ReadAt(std::uint64_t offset, std::span<char> into, std::size_t& got) override {
    got = 0;
    if (int e = files_.Due(name_, FileOp::kRead)) return e;
    const std::string& bytes = files_.Bytes(name_);
    if (offset >= bytes.size()) return 0;
    got = std::min<std::size_t>(into.size(), bytes.size() - offset);
    std::memcpy(into.data(), bytes.data() + offset, got);
    return 0;
  }

  int Size(std::uint64_t& size) override {
    if (int e = files_.Due(name_, FileOp::kSize)) return e;
    size = files_.Bytes(name_).size();
    return 0;
  }

  int WriteAt(std::uint64_t offset, std::string_view bytes) override {
    const int e = files_.Due(name_, FileOp::kWrite);
    if (e != 0) bytes = bytes.substr(0, std::min(bytes.size(), files_.torn_write_bytes()));
    std::string& file = files_.Bytes(name_);
    if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size());
    file.replace(offset, bytes.size(), bytes);
    return e;
  }

  int Truncate(std::uint64_t size) override {
    if (int e = files_.Due(name_, FileOp::kTruncate)) return e;
    files_.Bytes(name_).resize(size);
    return 0;
  }

  int Sync() override { return files_.Due(name_, FileOp::kSync); }

  // One program alone: a lock is never waited for, only counted.
  int Lock() override {
    if (int e = files_.Due(name_, FileOp::kLock)) return e;
    if (!locked_) files_.Locked(+1);
    locked_ = true;
    return 0;
  }

  int Unlock() override {
    if (int e = files_.Due(name_, FileOp::kUnlock)) return e;
    if (locked_) files_.Locked(-1);
    locked_ = false;
    return 0;
  }

  // The files in memory are told apart by their names alone.
  int Identify(FileIdentity& identity) override {
    identity = {0, std::hash<std::string>{}(name_)};
    return 0;
  }

 private:
  MemoryFiles& files_;
  std::string name_;
  bool locked_ = false;
};

}  // namespace

void MemoryFiles::FailOn(const std::string& name, FileOp op, int errno_value, int nth) {
  failures_[{name, op}] = Failure{errno_value, nth};
}

int MemoryFiles::Due(const std::string& name, FileOp op) {
  const auto found = failures_.find({name, op});
  if (found == failures_.end()) return 0;
  if (--found->second.calls_left > 0) return 0;
  const int e = found->second.errno_value;
  failures_.erase(found);
  return e;
}

int MemoryFiles::Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) {
  const std::string key(name);
  if (int e = Due(key, FileOp::kOpen)) return e;
  if (!Has(key)) {
    if (mode == OpenMode::kRead) return ENOENT;
    files_[key];
  }
  ++open_count_;
  file = std::make_unique<MemoryFile>(*this, key);
  return 0;
}

}  // namespace nimbrel::testing
