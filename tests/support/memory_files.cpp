/*
 * Keeps each file as a shared string that a name leads to. An open file holds its own pointer to
 * the string it was opened on, so Replace and Remove change only where the name leads. Each
 * operation listed in FileOp first asks Due, which runs the action planned for it and then tells
 * the planned failure. Open files report their closing and their locks to the MemoryFiles they
 * came from, which must therefore outlive them.
 */
#include "support/memory_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace nimbrel::testing {

namespace {

class MemoryFile final : public OpenFile {
 public:
  MemoryFile(MemoryFiles& files, std::string name, bool created, bool append_only)
      : files_(files),
        name_(std::move(name)),
        content_(files.Named(name_)),
        created_(created),
        append_only_(append_only) {}
  ~MemoryFile() override {
    // Closing gives up a lock still held, so locks_held() does not count files that are gone.
    if (locked_) files_.Locked(-1);
    files_.Closed();
  }

  int ReadAt(std::uint64_t offset, std::span<char> into, std::size_t& got) override {
    got = 0;
    if (int e = files_.Due(name_, FileOp::kRead)) return e;
    const std::string& bytes = *content_;
    // Also keeps the subtraction below from wrapping. Of 10 bytes, a read of 4 at offset 8 gets 2,
    // and one at offset 10 gets 0 with no error.
    if (offset >= bytes.size()) return 0;
    got = std::min<std::size_t>(into.size(), bytes.size() - offset);
    std::memcpy(into.data(), bytes.data() + offset, got);
    return 0;
  }

  int Size(std::uint64_t& size) override {
    if (int e = files_.Due(name_, FileOp::kSize)) return e;
    size = content_->size();
    return 0;
  }

  int WriteAt(std::uint64_t offset, std::string_view bytes) override {
    const int e = files_.Due(name_, FileOp::kWrite);
    // A failing write still leaves its first bytes behind: with 3 torn bytes, "abcdef" stores
    // "abc" and the error is returned all the same.
    if (e != 0) bytes = bytes.substr(0, std::min(bytes.size(), files_.torn_write_bytes()));
    std::string& file = *content_;
    if (append_only_) offset = file.size();
    // A gap is filled with zero bytes: 2 bytes written at offset 6 of a 4-byte file make it 8
    // long, with bytes 4 and 5 zero.
    if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size());
    file.replace(offset, bytes.size(), bytes);
    return e;
  }

  int Append(std::string_view bytes, std::uint64_t& from, std::uint64_t& to) override {
    const int e = files_.Due(name_, FileOp::kWrite);
    if (e != 0) bytes = bytes.substr(0, std::min(bytes.size(), files_.torn_write_bytes()));
    // The two ends enclose what was really appended, so after a torn write they show how much of
    // it got in.
    from = content_->size();
    content_->append(bytes);
    to = content_->size();
    return e;
  }

  int Truncate(std::uint64_t size) override {
    if (int e = files_.Due(name_, FileOp::kTruncate)) return e;
    if (append_only_) return EPERM;
    content_->resize(size);
    return 0;
  }

  int Sync() override { return files_.Due(name_, FileOp::kSync); }

  // One program alone: a lock is never waited for, only counted.
  int Lock() override {
    if (int e = files_.Due(name_, FileOp::kLock)) return e;
    // Counted once per open file however often it locks, so a single Unlock takes it back.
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

  int StillNamed(bool& named) override {
    // Compares the files, not their bytes: after a Replace with the same text this is false, and
    // after a Remove too.
    named = files_.Named(name_) == content_;
    return 0;
  }

  bool Created() const override { return created_; }

  int RemoveName() override {
    // If the name has been given to another file meanwhile, that file keeps it.
    if (files_.Named(name_) == content_) files_.Remove(name_);
    return 0;
  }

  bool AppendOnly() const override { return append_only_; }

  // The files in memory are told apart by their names alone.
  int Identify(FileIdentity& identity) override {
    identity = {0, std::hash<std::string>{}(name_)};
    return 0;
  }

 private:
  MemoryFiles& files_;
  std::string name_;
  MemoryFiles::Content content_;
  bool created_;
  bool append_only_;
  bool locked_ = false;
};

}  // namespace

void MemoryFiles::Put(const std::string& name, std::string bytes) {
  // Changes the shared string itself, so files already open by this name see the new bytes.
  Bytes(name) = std::move(bytes);
}

void MemoryFiles::Replace(const std::string& name, std::string bytes) {
  files_[name] = std::make_shared<std::string>(std::move(bytes));
}

std::string& MemoryFiles::Bytes(const std::string& name) {
  Content& content = files_[name];
  if (!content) content = std::make_shared<std::string>();
  return *content;
}

MemoryFiles::Content MemoryFiles::Named(const std::string& name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? nullptr : found->second;
}

void MemoryFiles::FailOn(const std::string& name, FileOp op, int errno_value, int nth) {
  // A second plan for the same name and operation takes the place of the first.
  failures_[{name, op}] = Failure{errno_value, nth};
}

void MemoryFiles::Before(const std::string& name, FileOp op, std::function<void()> action,
                         int nth) {
  actions_[{name, op}] = Action{std::move(action), nth};
}

int MemoryFiles::Due(const std::string& name, FileOp op) {
  // Each call takes one off: with nth 2, the first call leaves 1 and passes, the second leaves 0
  // and runs the action.
  if (const auto due = actions_.find({name, op});
      due != actions_.end() && --due->second.calls_left == 0) {
    // Taken out before it runs, so the action may use the same file without setting itself off
    // again, and may plan another for the same operation.
    const std::function<void()> action = std::move(due->second.action);
    actions_.erase(due);
    action();
  }
  // Looked up after the action, so a failure the action plans can strike this very call.
  const auto found = failures_.find({name, op});
  if (found == failures_.end()) return 0;
  if (--found->second.calls_left > 0) return 0;
  const int e = found->second.errno_value;
  // A failure strikes once; the next call succeeds unless another is planned.
  failures_.erase(found);
  return e;
}

int MemoryFiles::Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) {
  const std::string key(name);
  // Asked before the name is looked up, so an action can create or remove the file just before it
  // is opened.
  if (int e = Due(key, FileOp::kOpen)) return e;
  const bool created = !Has(key);
  if (created) {
    if (mode == OpenMode::kRead) return ENOENT;
    Bytes(key);
  }
  ++open_count_;
  file = std::make_unique<MemoryFile>(*this, key, created,
                                      mode != OpenMode::kRead && append_only_.count(key) != 0);
  return 0;
}

}  // namespace nimbrel::testing
