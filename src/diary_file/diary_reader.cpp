/*
 * Reads records as strings or as views, both forms sharing one position, record count and final
 * outcome. The view form tries the quoted fast path, then leaves everything else, the end and
 * failures included, to the string form.
 */
#include "diary_file/diary_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nimbrel {

RecordRead DiaryReader::Next(DiaryRecord& record) {
  if (ended_ != RecordRead::kRecord) return ended_;
  if (fields_.EndOfRecords()) {
    // EndOfRecords is true after a failed read too, so the failure number decides between kFailed
    // and kEnd.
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
      // ended_ stays kRecord, so the next call reads on after the bad record.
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

RecordRead DiaryReader::Next(RecordTexts& record) {
  if (ended_ == RecordRead::kRecord && !fields_.EndOfRecords()) {
    std::array<std::string_view*, kFileOrder.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = &(record.*kTextsInFileOrder[i]);
    if (fields_.NextQuoted(texts)) {
      ++records_;
      return RecordRead::kRecord;
    }
  }
  const RecordRead read = Next(held_);
  // The views point into held_, a member, so they stay good after this call returns.
  if (read == RecordRead::kRecord) record = held_;
  return read;
}

}  // namespace nimbrel
