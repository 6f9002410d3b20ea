#include "diary/diary_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "console/error_codes.h"
#include "diary/locations.h"
#include "diary/record_line.h"
#include "errors/host_errors.h"

namespace nimbrel {

namespace {

constexpr char kEndMark = '\x1A';

bool IsBareTextEnd(char c) {
  return c == ',' || c == '\r' || c == '\n';
}

// The first double quote from `from` on, or `end`. Fields are short and of
// every length, so eight bytes are looked at in one step, without a branch
// for each byte; on big-endian machines byte by byte.
const char* FindQuote(const char* from, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    for (; end - from >= 8; from += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, from, sizeof eight);
      const std::uint64_t quotes_zeroed = eight ^ (kOnes * static_cast<unsigned char>(kFieldQuote));
      // The lowest high bit set marks the first zero byte.
      const std::uint64_t zeros = (quotes_zeroed - kOnes) & ~quotes_zeroed & kHighBits;
      if (zeros != 0) return from + std::countr_zero(zeros) / 8;
    }
  }
  while (from < end && *from != kFieldQuote) ++from;
  return from;
}

// Most fields keep their length from one day to the next: their bytes are
// copied over in place, without the library's general assignment.
void SetText(std::string& field, const char* from, const char* to) {
  const auto length = static_cast<std::size_t>(to - from);
  if (field.size() != length) {
    field.assign(from, to);
    return;
  }
  char* into = field.data();
  for (std::size_t i = 0; i < length; ++i) into[i] = from[i];
}

}  // namespace

DiaryReader::DiaryReader(FileSystem& files, FaultSink& faults)
    : faults_(faults), block_(kBlockSize) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(kDiaryFileName, OpenMode::kRead, file)) {
    RaiseFileFailure(faults_, failure, location::kReadOpen);
    return;
  }
  file_ = std::move(file);
}

bool DiaryReader::AtEnd() {
  if (!file_) {
    faults_.Raise(error::kBadFileNumber, location::kReadNotOpen);
    return true;
  }
  return !HasByte() || block_[position_] == kEndMark;
}

void DiaryReader::Read(DiaryRecord& record) {
  if (!file_) {
    faults_.Raise(error::kBadFileNumber, location::kReadNotOpen);
    return;
  }
  if (QuickRecord(record)) return;
  for (auto field : kFileOrder) {
    if (!ReadField(record.*field)) {
      faults_.Raise(error::kInputPastEnd, location::kReadCutShort);
      return;
    }
  }
}

// One field and the separator after it; false when the file ended first.
bool DiaryReader::ReadField(std::string& field) {
  SkipBlanks();
  if (!HasByte()) return false;
  field.clear();
  if (block_[position_] == kFieldQuote) {
    ++position_;
    if (!QuotedText(field)) return false;
    SkipBlanks();
  } else {
    BareText(field);
  }
  SkipSeparator();
  return true;
}

// The common case, kept quick for long diaries: a record of ten quoted
// fields, each followed by a comma or a line end, all inside the block
// already read. Anything else is left to the field-by-field reader, which
// starts again from the record's first byte.
bool DiaryReader::QuickRecord(DiaryRecord& record) {
  const char* const data = block_.data();
  const char* const end = data + filled_;
  const char* next = data + position_;
  for (auto field : kFileOrder) {
    if (next == end || *next != kFieldQuote) return false;
    const char* const close = FindQuote(next + 1, end);
    if (end - close < 3) return false;  // a CR LF after it could be cut by the block's end
    SetText(record.*field, next + 1, close);
    next = close + 1;
    if (*next == ',' || *next == '\n') {
      ++next;
    } else if (*next == '\r') {
      next += next[1] == '\n' ? 2 : 1;
    } else {
      return false;
    }
  }
  position_ = static_cast<std::size_t>(next - data);
  return true;
}

// Up to the closing quote, which is passed; false when the file ends first.
bool DiaryReader::QuotedText(std::string& field) {
  while (HasByte()) {
    const char* start = block_.data() + position_;
    const std::size_t left = filled_ - position_;
    const void* close = std::memchr(start, kFieldQuote, left);
    const std::size_t length =
        close ? static_cast<std::size_t>(static_cast<const char*>(close) - start) : left;
    field.append(start, length);
    position_ += length;
    if (close) {
      ++position_;
      return true;
    }
  }
  return false;
}

// Up to a comma, a line end or the end of the file, without trailing blanks.
void DiaryReader::BareText(std::string& field) {
  while (HasByte()) {
    const std::size_t start = position_;
    while (position_ < filled_ && !IsBareTextEnd(block_[position_])) ++position_;
    field.append(block_.data() + start, position_ - start);
    if (position_ < filled_) break;
  }
  field.erase(field.find_last_not_of(' ') + 1);
}

void DiaryReader::SkipBlanks() {
  while (HasByte() && block_[position_] == ' ') ++position_;
}

// One comma, or one line end (CR LF, CR or LF), when one is next.
void DiaryReader::SkipSeparator() {
  if (!HasByte()) return;
  const char separator = block_[position_];
  if (separator == ',' || separator == '\n') {
    ++position_;
  } else if (separator == '\r') {
    ++position_;
    if (HasByte() && block_[position_] == '\n') ++position_;
  }
}

// Whether a byte is at the read position, reading the next block if needed.
bool DiaryReader::HasByte() {
  return position_ < filled_ || NextBlock();
}

bool DiaryReader::NextBlock() {
  if (file_ended_) return false;
  std::size_t got = 0;
  if (const int failure = file_->ReadAt(next_block_offset_, block_, got)) {
    RaiseFileFailure(faults_, failure, location::kReadRead);
    got = 0;
  }
  next_block_offset_ += got;
  position_ = 0;
  filled_ = got;
  file_ended_ = got < block_.size();
  return got > 0;
}

}  // namespace nimbrel
