#include "fields/line_appender.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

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

// Where the bytes of one piece went.
struct Written {
  std::uint64_t from = 0;
  std::uint64_t to = 0;
};

// Undoes lines that did not reach the disk whole: the bytes they overwrote
// go back and the file is cut to its old length. Nothing more can be done
// if this fails too; the first failure is the one reported.
void PutBack(OpenFile& file, const AppendPoint& end) {
  if (!end.beyond.empty()) file.WriteAt(end.offset, end.beyond);
  file.Truncate(end.offset + end.beyond.size());
  file.Sync();
}

// Takes back the pieces `written` after a failure. Those that end the file
// go; when another program appended after some, those stay with its bytes,
// which are not this append's to cut. A file this opening created that the
// lines were to start goes again with them, so that days that could not be
// written leave no empty file behind.
void TakeBack(OpenFile& file, const AppendPoint& end, const std::vector<Written>& written) {
  std::uint64_t cut = 0;
  if (file.Size(cut) != 0) cut = written.back().to;
  auto piece = written.rbegin();
  while (piece != written.rend() && piece->to >= cut && piece->from <= cut) cut = (piece++)->from;
  if (piece != written.rend() || cut != end.offset) {
    file.Truncate(cut);
    file.Sync();
    return;
  }
  if (file.Created() && end.offset == 0 && end.beyond.empty()) file.RemoveName();
  PutBack(file, end);
}

// The first piece: over the end mark that it replaces, the file then cut
// after it; else after the file's last byte.
AppendFailure WriteFirst(OpenFile& file, const AppendPoint& end, std::string_view bytes,
                         Written& written) {
  if (end.beyond.empty()) {
    return {file.Append(bytes, written.from, written.to), AppendStep::kWrite};
  }
  // The padding after it is the mark's, not another program's.
  written = {end.offset, end.offset + std::max(bytes.size(), end.beyond.size())};
  if (const int failure = file.WriteAt(end.offset, bytes)) return {failure, AppendStep::kWrite};
  if (bytes.size() >= end.beyond.size()) return {};
  return {file.Truncate(end.offset + bytes.size()), AppendStep::kTrim};
}

// The one line of AppendLine as the only piece.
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
};

// A file this opening created for lines that never came goes again.
void ForgetCreated(OpenFile& file) {
  std::uint64_t size = 0;
  if (file.Created() && file.Size(size) == 0 && size == 0) file.RemoveName();
}

// The lines written where `file` ends, under its lock, piece after piece.
AppendFailure AppendAtTheEnd(OpenFile& file, LinePieces& lines, std::size_t record_fields) {
  if (const int failure = lines.Start(file)) {
    ForgetCreated(file);
    return {failure, AppendStep::kReadEnd};
  }
  AppendPoint end;
  if (const AppendFailure found = FindAppendPoint(file, record_fields, end);
      found.errno_value != 0) {
    return found;
  }
  std::string bytes = end.before;
  std::vector<Written> written;
  AppendFailure failure;
  while (failure.errno_value == 0 && lines.Next(bytes)) {
    Written& piece = written.emplace_back();
    failure = written.size() == 1
                  ? WriteFirst(file, end, bytes, piece)
                  : AppendFailure{file.Append(bytes, piece.from, piece.to), AppendStep::kWrite};
    bytes.clear();
  }
  if (written.empty()) {
    ForgetCreated(file);
    return failure;
  }
  if (failure.errno_value == 0) failure = {file.Sync(), AppendStep::kSync};
  if (failure.errno_value != 0) TakeBack(file, end, written);
  return failure;
}

// How often a file replaced again and again is opened anew before the
// line is given up.
constexpr int kMostOpenings = 3;

}  // namespace

AppendFailure AppendLine(FileSystem& files, std::string_view name, std::unique_ptr<OpenFile>& file,
                         std::string_view line, std::size_t record_fields) {
  OneLine one(line);
  return AppendLines(files, name, file, one, record_fields);
}

AppendFailure AppendLines(FileSystem& files, std::string_view name, std::unique_ptr<OpenFile>& file,
                          LinePieces& lines, std::size_t record_fields) {
  for (int opening = 0;; ++opening) {
    {
      const HeldLock lock(*file);
      if (lock.failure() != 0) return {lock.failure(), AppendStep::kLock};
      bool named = false;
      if (const int failure = file->StillNamed(named)) return {failure, AppendStep::kCheckName};
      if (named) return AppendAtTheEnd(*file, lines, record_fields);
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
