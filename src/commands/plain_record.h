// A record's ten texts read straight from the bytes of its record, field by
// field as the diary's reader finds them (DiaryReader::NextPlain), for the
// export: each text seen where it was read, without the blanks around it,
// the kinds of byte the texts hold gathered on the way, and the date in
// plain digits (ReadPlainDate). A record whose date is written otherwise
// is left to the whole grammar. Each byte is looked at once. Kept inline:
// it runs for every record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/calendar_date.h"
#include "diary_file/diary_record.h"
#include "fields/field_grammar.h"
#include "figures/plain_date.h"

namespace nimbrel {

class PlainRecordReader {
 public:
  // The bytes of a text beside printable ASCII but the comma and the
  // backslash, each a bit: what a format may need to quote, escape or
  // convert.
  enum Kind : std::uint8_t { kComma = 1, kBackslash = 2, kNotAscii = 4 };

  // Reads field `field` (in file order) of the text from `text`; where the
  // text ends, or nullptr when it is not read here.
  const char* operator()(std::size_t field, const char* text, const char* end) {
    if (field >= 3) return Text(field, text, end);
    if (field == 0) {
      kinds_ = 0;
      end_ = end;
    }
    const char* const close = ReadPlainDate(field, text, end, date_);
    if (close != nullptr) texts_[field] = std::string_view(text, Length(text, close));
    return close;
  }
  // Whether a text of the record last read holds a byte of `kinds`.
  bool Holds(std::uint8_t kinds) const { return (kinds_ & kinds) != 0; }
  // The text of field `field` (in file order) of the record last read.
  std::string_view text(std::size_t field) const { return texts_[field]; }
  // How many bytes may be read from the start of the text of field
  // `field`, which stands in the reader's block: at least its own, and more
  // as far as the block holds the file.
  std::size_t readable(std::size_t field) const { return Length(texts_[field].data(), end_); }
  // The date of the record last read, which exists.
  const CalendarDate& date() const { return date_; }
  // The texts of the record last read, valid as long as the block.
  RecordTexts texts() const {
    RecordTexts texts;
    for (std::size_t i = 0; i < texts_.size(); ++i) texts.*kTextsInFileOrder[i] = texts_[i];
    return texts;
  }

 private:
  // The kind of each byte, and the closing quote, which ends a text.
  static constexpr std::uint8_t kClose = 8;
  static constexpr std::array<std::uint8_t, 256> kKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (std::size_t c = 0; c < kinds.size(); ++c) {
      if (c < 0x20 || c >= 0x7F) kinds[c] = kNotAscii;
    }
    kinds[','] = kComma;
    kinds['\\'] = kBackslash;
    kinds[static_cast<unsigned char>(kFieldQuote)] = kClose;
    return kinds;
  }();

  static std::size_t Length(const char* from, const char* to) {
    return static_cast<std::size_t>(to - from);
  }
  // The text up to its closing quote, its kinds gathered, the blanks
  // around it left out of its view.
  const char* Text(std::size_t field, const char* at, const char* end) {
    while (at < end && *at == ' ') ++at;
    const char* const start = at;
    std::uint8_t kinds = 0;
    for (; at < end; ++at) {
      const std::uint8_t kind = kKinds[static_cast<unsigned char>(*at)];
      if (kind == 0) continue;
      if (kind == kClose) break;
      kinds |= kind;
    }
    if (at == end) return nullptr;
    const char* last = at;
    while (last > start && last[-1] == ' ') --last;
    kinds_ |= kinds;
    texts_[field] = std::string_view(start, Length(start, last));
    return at;
  }

  std::array<std::string_view, kFileOrder.size()> texts_;
  std::uint8_t kinds_ = 0;
  const char* end_ = nullptr;  // as far as the record's texts may be read
  CalendarDate date_;
};

}  // namespace nimbrel
