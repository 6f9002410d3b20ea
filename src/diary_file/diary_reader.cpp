#include "diary_file/diary_reader.h"

#include <array>
#include <cstdint>
#include <string>

namespace nimbrel {

RecordRead DiaryReader::Next(DiaryRecord& record) {
  if (ended_ != RecordRead::kRecord) return ended_;
  if (fields_.EndOfRecords()) {
    failure_ = fields_.TakeFailure();
    ended_ = failure_ != 0 ? RecordRead::kFailed : RecordRead::kEnd;
    return ended_;
  }
  std::array<std::string*, kFileOrder.size()> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = &(record.*kFileOrder[i]);
  const std::uint64_t start = fields_.offset();
  if (fields_.Next(fields) < fields.size()) {
    if (fields_.FieldTooLong() && long_fields_ == LongFields::kPassOver &&
        fields_.PassOverFields(start, fields.size())) {
      ++passed_;
      return RecordRead::kTooLong;
    }
    failure_ = fields_.TakeFailure();
    ended_ = fields_.FieldTooLong() ? RecordRead::kTooLong : RecordRead::kCutShort;
    return ended_;
  }
  ++records_;
  return RecordRead::kRecord;
}

}  // namespace nimbrel
