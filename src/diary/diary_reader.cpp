#include "diary/diary_reader.h"

#include <array>
#include <string>

#include "errors/error_codes.h"
#include "errors/host_errors.h"
#include "fields/field_writer.h"

namespace nimbrel {

namespace {

constexpr int kOpenLocation = 4011;
constexpr int kReadLocation = 4012;
constexpr int kCutShortLocation = 4013;
constexpr int kNotOpenLocation = 4014;

}  // namespace

DiaryReader::DiaryReader(FileSystem& files, FaultSink& faults) : faults_(faults) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kRead, file)) {
    RaiseFileFailure(faults_, failure, kOpenLocation);
    return;
  }
  file_ = std::move(file);
  fields_.emplace(*file_);
}

bool DiaryReader::AtEnd() {
  if (!fields_) {
    faults_.Raise(error::kBadFileNumber, kNotOpenLocation);
    return true;
  }
  const bool at_end = fields_->AtEnd() || fields_->NextIs(kEndMark);
  RaiseReadFailure();
  return at_end;
}

void DiaryReader::Read(DiaryRecord& record) {
  if (!fields_) {
    faults_.Raise(error::kBadFileNumber, kNotOpenLocation);
    return;
  }
  std::array<std::string*, kFileOrder.size()> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = &(record.*kFileOrder[i]);
  if (fields_->Next(fields) < fields.size()) {
    RaiseReadFailure();
    faults_.Raise(error::kInputPastEnd, kCutShortLocation);
  }
}

void DiaryReader::RaiseReadFailure() {
  RaiseFileFailure(faults_, fields_->TakeFailure(), kReadLocation);
}

}  // namespace nimbrel
