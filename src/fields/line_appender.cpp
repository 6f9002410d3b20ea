#include "fields/line_appender.h"

#include <cerrno>
#include <cstdint>
#include <string>

#include "fields/append_point.h"

namespace nimbrel {

namespace {

// Holds the file's lock for as long as it lives. A lock that cannot be let
// go is let go when the file is closed; the line is safe by then.
class HeldLock {
 public:
  explicit HeldLock(OpenFile& file) : file_(file), failure_(file.Lock()) {}
  ~HeldLock() {
    if (failure_ == 0) file_.Unlock();
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  int failure() const { return failure_; }

 private:
  OpenFile& file_;
  int failure_;
};

// Undoes a line that did not reach the disk whole: the bytes it overwrote
// go back and the file is cut to its old length. Nothing more can be done
// if this fails too; the first failure is the one reported.
void PutBack(OpenFile& file, const AppendPoint& end) {
  if (!end.beyond.empty()) file.WriteAt(end.offset, end.beyond);
  file.Truncate(end.offset + end.beyond.size());
  file.Sync();
}

// The line written where `file` ends, under its lock. A file this opening
// created that the line was to start goes again with the failed line, so
// that a day that could not be written leaves no empty file behind.
AppendFailure AppendAtTheEnd(OpenFile& file, std::string_view line, std::size_t record_fields) {
  AppendPoint end;
  if (const AppendFailure found = FindAppendPoint(file, record_fields, end);
      found.errno_value != 0) {
    return found;
  }
  const std::string bytes = end.before + std::string(line);
  const std::uint64_t new_end = end.offset + bytes.size();
  AppendFailure failure{file.WriteAt(end.offset, bytes), AppendStep::kWrite};
  if (failure.errno_value == 0 && new_end < end.offset + end.beyond.size()) {
    failure = {file.Truncate(new_end), AppendStep::kTrim};
  }
  if (failure.errno_value == 0) failure = {file.Sync(), AppendStep::kSync};
  if (failure.errno_value == 0) return failure;
  if (file.Created() && end.offset == 0 && end.beyond.empty()) file.RemoveName();
  PutBack(file, end);
  return failure;
}

// How often a file replaced again and again is opened anew before the
// line is given up.
constexpr int kMostOpenings = 3;

}  // namespace

AppendFailure AppendLine(FileSystem& files, std::string_view name, std::unique_ptr<OpenFile>& file,
                         std::string_view line, std::size_t record_fields) {
  for (int opening = 0;; ++opening) {
    {
      const HeldLock lock(*file);
      if (lock.failure() != 0) return {lock.failure(), AppendStep::kLock};
      bool named = false;
      if (const int failure = file->StillNamed(named)) return {failure, AppendStep::kCheckName};
      if (named) return AppendAtTheEnd(*file, line, record_fields);
      if (opening == kMostOpenings) return {ESTALE, AppendStep::kCheckName};
    }
    std::unique_ptr<OpenFile> again;
    if (const int failure = files.Open(name, OpenMode::kCreateOrOpen, again)) {
      return {failure, AppendStep::kOpenAgain};
    }
    file = std::move(again);
  }
}

}  // namespace nimbrel
