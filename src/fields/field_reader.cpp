#include "fields/field_reader.h"

#include <cstring>

#include "fields/field_writer.h"

namespace nimbrel {

namespace {

enum class Found {
  kField,     // a whole field and its separator
  kCutShort,  // a quoted field that the end of the file cut
  kNoField,   // only blanks, if anything, before the end of the file
  kNeedMore,  // the bytes end before the field can be told whole
};

struct Field {
  Found found;
  const char* text = nullptr;
  const char* text_end = nullptr;
  const char* next = nullptr;  // where the next field starts
};

const char* SkipBlanks(const char* from, const char* end) {
  while (from < end && *from == ' ') ++from;
  return from;
}

bool IsBareTextEnd(char c) {
  return c == ',' || c == '\r' || c == '\n';
}

// One field of the bytes from `from` to `end`, and its separator. When
// `last` is false, more of the file follows `end`, and a field that needs
// a byte from there is kNeedMore.
inline Field FindField(const char* from, const char* end, bool last) {
  const Found more = last ? Found::kField : Found::kNeedMore;
  from = SkipBlanks(from, end);
  if (from == end) return {last ? Found::kNoField : Found::kNeedMore};
  Field field{Found::kField, from};
  const char* after = nullptr;
  if (*from == kFieldQuote) {
    field.text = from + 1;
    const auto* close = static_cast<const char*>(
        std::memchr(field.text, kFieldQuote, static_cast<std::size_t>(end - field.text)));
    if (close == nullptr) return {last ? Found::kCutShort : Found::kNeedMore, field.text, end};
    field.text_end = close;
    after = SkipBlanks(close + 1, end);
    if (after == end) return {more, field.text, field.text_end, end};
  } else {
    after = from;
    while (after < end && !IsBareTextEnd(*after)) ++after;
    if (after == end && !last) return {Found::kNeedMore};
    field.text_end = after;
    while (field.text_end > field.text && field.text_end[-1] == ' ') --field.text_end;
  }
  // One comma, or one line end (CR LF, CR or LF), when one is next.
  if (after < end && (*after == ',' || *after == '\n')) {
    ++after;
  } else if (after < end && *after == '\r') {
    if (after + 1 == end) return {more, field.text, field.text_end, end};
    after += after[1] == '\n' ? 2 : 1;
  }
  field.next = after;
  return field;
}

// Most fields keep their length from one record to the next: their bytes
// are then copied over in place, without the library's general assignment.
void SetText(std::string& into, const char* from, const char* to) {
  const auto length = static_cast<std::size_t>(to - from);
  if (into.size() != length) {
    into.assign(from, length);
    return;
  }
  char* text = into.data();
  for (std::size_t i = 0; i < length; ++i) text[i] = from[i];
}

}  // namespace

FieldReader::FieldReader(OpenFile& file) : file_(file), block_(kBlockSize) {}

bool FieldReader::Next(std::string& into) {
  for (;;) {
    const char* const data = block_.data();
    const Field field = FindField(data + position_, data + filled_, file_ended_);
    if (field.found == Found::kNeedMore) {
      ReadMore();
      continue;
    }
    if (field.found == Found::kNoField) return false;
    SetText(into, field.text, field.text_end);
    if (field.found == Found::kCutShort) return false;
    position_ = static_cast<std::size_t>(field.next - data);
    return true;
  }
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
