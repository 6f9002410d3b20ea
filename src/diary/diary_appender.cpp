/*
 * Appends diary records to the file and reports a failure together with the place where it
 * happened. The constructor opens the file once; Write turns a record into a line, lets AppendLine
 * add it, and maps the step that AppendLine reports to a program location through kStepLocations.
 * Failures go to the fault sink, so callers get no result to test.
 */
#include "diary/diary_appender.h"

#include <array>
#include <utility>

#include "console/error_codes.h"
#include "diary/locations.h"
#include "diary_file/record_line.h"
#include "errors/host_errors.h"
#include "fields/line_appender.h"

namespace nimbrel {

namespace {

// Where each step of adding a day stands in the program.
constexpr auto kStepLocations = std::to_array<std::pair<AppendStep, Location>>({
    {AppendStep::kSize, location::kAppendSize},
    {AppendStep::kReadEnd, location::kAppendReadEnd},
    {AppendStep::kWrite, location::kAppendWrite},
    {AppendStep::kTrim, location::kAppendTrim},
    {AppendStep::kSync, location::kAppendSync},
    {AppendStep::kLock, location::kAppendLock},
    {AppendStep::kCheckName, location::kAppendCheckName},
    {AppendStep::kOpenAgain, location::kAppendOpenAgain},
});

Location LocationOf(AppendStep step) {
  for (const auto& [known, location] : kStepLocations) {
    if (known == step) return location;
  }
  // A step without an entry in the table gets the location of a file that is not open.
  return location::kAppendNotOpen;
}

}  // namespace

DiaryAppender::DiaryAppender(FileSystem& files, FaultSink& faults)
    : files_(files), faults_(faults) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kCreateOrOpen, file)) {
    RaiseFileFailure(faults_, failure, location::kAppendOpen);
    return;
  }
  file_ = std::move(file);
}

void DiaryAppender::Write(const DiaryRecord& record) {
  // The file is missing here when opening it failed and the fault sink let the program go on.
  if (!file_) {
    faults_.Raise(error::kBadFileNumber, location::kAppendNotOpen);
    return;
  }
  const AppendFailure failure =
      AppendLine(files_, kDiaryFileName, file_, RecordLine(record), kFileOrder.size());
  RaiseFileFailure(faults_, failure.errno_value, LocationOf(failure.step));
}

}  // namespace nimbrel
