#include "fields/line_appender.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fields/field_writer.h"

namespace nimbrel {

namespace {

constexpr std::uint64_t kEndMarkReach = 128;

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

// Where the line goes, and what it overwrites there: the file's end, or its
// first end mark within the last 128 bytes, and the bytes from it on.
struct End {
  std::uint64_t offset = 0;
  std::string beyond;       // put back if the line does not reach the disk
  std::string_view before;  // what the line needs in front to start a line
};

AppendFailure FindEnd(OpenFile& file, EndMarks marks, End& end) {
  std::uint64_t size = 0;
  if (const int failure = file.Size(size)) return {failure, AppendStep::kSize};
  const std::uint64_t reach = std::min(size, kEndMarkReach + 1);
  std::vector<char> tail(reach);
  std::size_t got = 0;
  if (const int failure = file.ReadAt(size - reach, tail, got)) {
    return {failure, AppendStep::kReadEnd};
  }
  tail.resize(got);
  auto mark = tail.end();
  if (marks == EndMarks::kEndTheFile) {
    const auto searched_from = tail.begin() + (tail.size() > kEndMarkReach ? 1 : 0);
    mark = std::find(searched_from, tail.end(), kEndMark);
  }
  end.offset = size - tail.size() + static_cast<std::uint64_t>(mark - tail.begin());
  end.beyond.assign(mark, tail.end());
  end.before = mark == tail.begin() ? std::string_view() : LineBreakAfter(*(mark - 1));
  return {};
}

// Undoes a line that did not reach the disk whole: the bytes it overwrote
// go back and the file is cut to its old length. Nothing more can be done
// if this fails too; the first failure is the one reported.
void PutBack(OpenFile& file, const End& end) {
  if (!end.beyond.empty()) file.WriteAt(end.offset, end.beyond);
  file.Truncate(end.offset + end.beyond.size());
  file.Sync();
}

}  // namespace

AppendFailure AppendLines(OpenFile& file, LinePieces& lines, EndMarks marks) {
  const HeldLock lock(file);
  if (lock.failure() != 0) return {lock.failure(), AppendStep::kLock};
  End end;
  if (const AppendFailure found = FindEnd(file, marks, end); found.errno_value != 0) return found;
  std::string bytes(end.before);
  std::uint64_t new_end = end.offset;
  AppendFailure failure;
  while (failure.errno_value == 0 && lines.Next(bytes)) {
    failure = {file.WriteAt(new_end, bytes), AppendStep::kWrite};
    new_end += bytes.size();
    bytes.clear();
  }
  if (failure.errno_value == 0 && new_end < end.offset + end.beyond.size()) {
    failure = {file.Truncate(new_end), AppendStep::kTrim};
  }
  if (failure.errno_value == 0) failure = {file.Sync(), AppendStep::kSync};
  if (failure.errno_value != 0) PutBack(file, end);
  return failure;
}

AppendFailure AppendLine(OpenFile& file, std::string_view line, EndMarks marks) {
  // The one line as the only piece.
  class OneLine : public LinePieces {
   public:
    explicit OneLine(std::string_view line) : line_(line) {}
    bool Next(std::string& piece) override {
      if (given_) return false;
      piece.append(line_);
      given_ = true;
      return true;
    }

   private:
    std::string_view line_;
    bool given_ = false;
  } one(line);
  return AppendLines(file, one, marks);
}

}  // namespace nimbrel
