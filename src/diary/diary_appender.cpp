#include "diary/diary_appender.h"

#include <array>
#include <utility>

#include "diary/record_line.h"
#include "errors/error_codes.h"
#include "errors/host_errors.h"
#include "fields/line_appender.h"

namespace nimbrel {

namespace {

constexpr int kOpenLocation = 4001;
constexpr int kNotOpenLocation = 4004;

// Where each step of adding a day stands in the program.
constexpr std::array<std::pair<AppendStep, int>, 6> kStepLocations = {{
    {AppendStep::kSize, 4002},
    {AppendStep::kReadEnd, 4003},
    {AppendStep::kWrite, 4005},
    {AppendStep::kTrim, 4006},
    {AppendStep::kSync, 4007},
    {AppendStep::kLock, 4008},
}};

int LocationOf(AppendStep step) {
  for (const auto& [known, location] : kStepLocations) {
    if (known == step) return location;
  }
  return kNotOpenLocation;
}

}  // namespace

DiaryAppender::DiaryAppender(FileSystem& files, FaultSink& faults) : faults_(faults) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kCreateOrOpen, file)) {
    RaiseFileFailure(faults_, failure, kOpenLocation);
    return;
  }
  file_ = std::move(file);
}

void DiaryAppender::Write(const DiaryRecord& record) {
  if (!file_) {
    faults_.Raise(error::kBadFileNumber, kNotOpenLocation);
    return;
  }
  const AppendFailure failure = AppendLine(*file_, RecordLine(record), EndMarks::kEndTheFile);
  RaiseFileFailure(faults_, failure.errno_value, LocationOf(failure.step));
}

}  // namespace nimbrel
