#include "fields/field_reader.h"

#include <cstring>

namespace nimbrel {

FieldReader::FieldReader(OpenFile& file) : file_(file), block_(kBlockSize) {}

std::size_t FieldReader::NextAfterTheBlock(std::span<std::string* const> fields,
                                           grammar::Field found) {
  while (found.found == grammar::Found::kNeedMore) {
    ReadMore();
    const char* const data = block_.data();
    found = grammar::FindField(data + position_, data + filled_, file_ended_);
  }
  if (found.found == grammar::Found::kNoField) return 0;
  SetText(*fields[0], found.text, found.text_end);
  if (found.found == grammar::Found::kCutShort) return 0;
  position_ = static_cast<std::size_t>(found.next - block_.data());
  return 1 + Next(fields.subspan(1));
}

bool FieldReader::ReadMore() {
  if (file_ended_) return false;
  const std::size_t kept = filled_ - position_;
  std::memmove(block_.data(), block_.data() + position_, kept);
  if (kept == block_.size()) block_.resize(2 * block_.size());
  std::span<char> space(block_.data() + kept, block_.size() - kept);
  std::size_t got = 0;
  if (const int failure = file_.ReadAt(next_read_offset_, space, got)) {
    failure_ = failure;
    got = 0;
  }
  next_read_offset_ += got;
  position_ = 0;
  filled_ = kept + got;
  file_ended_ = got < space.size();
  return got > 0;
}

}  // namespace nimbrel
