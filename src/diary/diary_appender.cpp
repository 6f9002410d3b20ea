#include "diary/diary_appender.h"

#include <algorithm>
#include <vector>

#include "console/error_codes.h"
#include "diary/locations.h"
#include "diary/record_line.h"
#include "errors/host_errors.h"

namespace nimbrel {

namespace {

constexpr char kEndMark = '\x1A';  // Ctrl-Z, as some editors leave at the end
constexpr std::uint64_t kEndMarkReach = 128;

// What a day written after `last` needs first so that it starts a line. After
// a comma that ends the last field the day follows on the same line: a line
// end there would be read as one more, empty field, and every field of the
// day would land one place late.
std::string_view LineBreakAfter(char last) {
  if (last == '\n' || last == ',') return "";
  if (last == '\r') return "\n";
  return kLineEnd;
}

}  // namespace

DiaryAppender::DiaryAppender(FileSystem& files, FaultSink& faults) : faults_(faults) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kCreateOrOpen, file)) {
    RaiseFileFailure(faults_, failure, location::kAppendOpen);
    return;
  }
  file_ = std::move(file);
  if (!FindWhereDaysGo()) file_.reset();
}

// Reads the end of the file: the first end mark within its last 128 bytes, or
// the file's end, is where days go; the byte before tells about the line end.
bool DiaryAppender::FindWhereDaysGo() {
  std::uint64_t size = 0;
  if (const int failure = file_->Size(size)) {
    RaiseFileFailure(faults_, failure, location::kAppendSize);
    return false;
  }
  const std::uint64_t reach = std::min(size, kEndMarkReach + 1);
  std::vector<char> tail(reach);
  std::size_t got = 0;
  if (const int failure = file_->ReadAt(size - reach, tail, got)) {
    RaiseFileFailure(faults_, failure, location::kAppendReadEnd);
    return false;
  }
  tail.resize(got);
  const auto searched_from = tail.begin() + (tail.size() > kEndMarkReach ? 1 : 0);
  const auto mark = std::find(searched_from, tail.end(), kEndMark);
  end_ = size - tail.size() + static_cast<std::uint64_t>(mark - tail.begin());
  beyond_end_.assign(mark, tail.end());
  line_break_ = mark == tail.begin() ? std::string_view() : LineBreakAfter(*(mark - 1));
  return true;
}

void DiaryAppender::Write(const DiaryRecord& record) {
  if (!file_) {
    faults_.Raise(error::kBadFileNumber, location::kAppendNotOpen);
    return;
  }
  const std::string line = std::string(line_break_) + RecordLine(record);
  const std::uint64_t new_end = end_ + line.size();
  int failure = file_->WriteAt(end_, line);
  int location = location::kAppendWrite;
  if (failure == 0 && new_end < end_ + beyond_end_.size()) {
    failure = file_->Truncate(new_end);
    location = location::kAppendTrim;
  }
  if (failure == 0) {
    failure = file_->Sync();
    location = location::kAppendSync;
  }
  if (failure != 0) {
    PutBack();
    RaiseFileFailure(faults_, failure, location);
    return;
  }
  end_ = new_end;
  beyond_end_.clear();
  line_break_ = "";
}

// Undoes a day that did not reach the disk whole: the bytes it overwrote go
// back and the file is cut to its old length. Nothing more can be done if
// this fails too; the first failure is the one reported.
void DiaryAppender::PutBack() {
  if (!beyond_end_.empty()) file_->WriteAt(end_, beyond_end_);
  file_->Truncate(end_ + beyond_end_.size());
  file_->Sync();
}

}  // namespace nimbrel
