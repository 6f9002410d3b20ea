#include "diary/diary_appender.h"

#include <algorithm>
#include <vector>

#include "diary/record_line.h"
#include "errors/error_codes.h"
#include "errors/host_errors.h"
#include "fields/field_writer.h"

namespace nimbrel {

namespace {

constexpr int kOpenLocation = 4001;
constexpr int kSizeLocation = 4002;
constexpr int kReadEndLocation = 4003;
constexpr int kNotOpenLocation = 4004;
constexpr int kWriteLocation = 4005;
constexpr int kTrimLocation = 4006;
constexpr int kSyncLocation = 4007;

constexpr char kEndMark = '\x1A';  // Ctrl-Z, as some editors leave at the end
constexpr std::uint64_t kEndMarkReach = 128;

}  // namespace

DiaryAppender::DiaryAppender(FileSystem& files, FaultSink& faults) : faults_(faults) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kCreateOrOpen, file)) {
    RaiseFileFailure(faults_, failure, kOpenLocation);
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
    RaiseFileFailure(faults_, failure, kSizeLocation);
    return false;
  }
  const std::uint64_t reach = std::min(size, kEndMarkReach + 1);
  std::vector<char> tail(reach);
  std::size_t got = 0;
  if (const int failure = file_->ReadAt(size - reach, tail, got)) {
    RaiseFileFailure(faults_, failure, kReadEndLocation);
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
    faults_.Raise(error::kBadFileNumber, kNotOpenLocation);
    return;
  }
  const std::string line = std::string(line_break_) + RecordLine(record);
  const std::uint64_t new_end = end_ + line.size();
  int failure = file_->WriteAt(end_, line);
  int location = kWriteLocation;
  if (failure == 0 && new_end < end_ + beyond_end_.size()) {
    failure = file_->Truncate(new_end);
    location = kTrimLocation;
  }
  if (failure == 0) {
    failure = file_->Sync();
    location = kSyncLocation;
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
