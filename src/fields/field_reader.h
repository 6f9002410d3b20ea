// Reads the quoted-field text of the program's two files, field after field,
// straight from the open file in blocks, so a file of any length is read in
// the same small memory. A field is read from the block in one piece; one
// that the block's end cuts is read again once the rest has been read in
// behind it. The block never grows: no field may be longer than
// kLongestField bytes, far more than a typed answer holds, so that a file
// with no end in sight (a device, gigabytes of NUL bytes) is a bad record,
// not a reader that takes all the memory there is. A request to end the
// program is answered before each block is read, however long the file.

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "fields/field_grammar.h"
#include "platform/files.h"

namespace nimbrel {

class FieldReader {
 public:
  static constexpr std::size_t kBlockSize = 64 * 1024;
  static constexpr std::size_t kLongestField = 4096;

  // How a file that ends inside a record ends: after a field's separator,
  // right after a field's text, or inside a quoted field.
  enum class CutEnd { kAfterSeparator, kAfterField, kInsideQuotes };

  // Reads `file` from its first byte; the file must outlive the reader.
  explicit FieldReader(OpenFile& file);

  // True when no byte is left to read.
  bool AtEnd() { return position_ == filled_ && !ReadMore(); }
  // Passes over what may stand between records where a record would start:
  // blanks and line ends, and a Ctrl-Z end mark together with the blanks,
  // tabs, line ends, NUL bytes and further marks after it. True when nothing else
  // follows, so the records have ended; a mark that more follows is passed
  // over like a blank.
  bool EndOfRecords() {
    if (position_<filled_&& static_cast<unsigned char>(block_[position_])> ' ') return false;
    return PassBetweenRecords();
  }
  // Once EndOfRecords is true: where the end mark stands that ended the
  // records, if one did.
  std::optional<std::uint64_t> end_mark() const { return end_mark_; }
  // Reads the next fields into `fields`, one after the other: how many were
  // read whole. Fewer when the file ends before a field starts or inside a
  // quoted one, the field it ended in then holding what was read of it; or
  // at a field longer than kLongestField, which ends the reading.
  // Kept here, and the read position kept in hand, so that the fields of a
  // record are read without a call or a trip to memory between them.
  std::size_t Next(std::span<std::string* const> fields) {
    const char* const data = block_.data();
    const char* const end = data + filled_;
    const bool last = file_ended_;
    const char* at = data + position_;
    const char* const start = at;
    for (std::size_t read = 0; read < fields.size(); ++read) {
      const grammar::Field found = grammar::FindField(at, end, last);
      if (found.found != grammar::Found::kField) {
        position_ = static_cast<std::size_t>(at - data);
        const std::size_t whole = ShortOnes(fields.first(read), start, at);
        if (whole < read) return whole;
        return read + NextAfterTheBlock(fields.subspan(read), found);
      }
      SetText(*fields[read], found.text, found.text_end);
      at = found.next;
    }
    position_ = static_cast<std::size_t>(at - data);
    return ShortOnes(fields, start, at);
  }
  // Reads the next record straight from the block with `take`, when it has
  // the form this program writes: each field in quotes, closed by a comma,
  // the last by a line end (CR LF or LF), all of them already in the block
  // and together no longer than one field may be. `take(field, text, end)`
  // is handed each field's number from 0 and the first byte of its text,
  // `end` being as far as it may read; it answers where the text ends, at
  // the field's closing quote (TextEnd finds it), having read the text on
  // the way, or nullptr for a text it does not read so. False, with
  // nothing read, for any other form or such a text, which Next then reads
  // by the whole grammar. Most records of a file are read here, with one
  // look at each byte and nothing copied.
  template <std::size_t kFields, typename Take>
  bool NextPlain(Take&& take) {
    const char* const data = block_.data();
    const char* const end = data + std::min(filled_, position_ + kLongestField);
    const char* at = data + position_;
    // Each field read in turn, its number known as the code is made.
    const auto field = [&]<std::size_t kField>(std::integral_constant<std::size_t, kField> number) {
      if (at == end || *at != kFieldQuote) return false;
      const char* const close = take(number, at + 1, end);
      if (close == nullptr || end - close < 2) return false;
      const char separator = close[1];
      at = close + 2;
      if constexpr (kField + 1 < kFields) {
        return separator == ',';
      } else if (separator == '\r' && at < end && *at == '\n') {
        ++at;
        return true;
      } else {
        return separator == '\n';
      }
    };
    const bool whole = [&]<std::size_t... kField>(std::index_sequence<kField...>) {
      return (field(std::integral_constant<std::size_t, kField>{}) && ...);
    }
    (std::make_index_sequence<kFields>{});
    if (whole) position_ = static_cast<std::size_t>(at - data);
    return whole;
  }
  // Where a field's text that starts at `text` ends: its closing quote, or
  // nullptr when none comes before `end`.
  static const char* TextEnd(const char* text, const char* end) {
    return grammar::FindQuote(text, end);
  }
  // Whether a field's text ends at `at`, its closing quote.
  static bool EndsText(const char* at, const char* end) { return at < end && *at == kFieldQuote; }
  // Reads the next fields as views into the block, valid until the next
  // read, when they have the form NextPlain reads.
  template <std::size_t kFields>
  bool NextQuoted(const std::array<std::string_view*, kFields>& fields) {
    return NextPlain<kFields>([&](std::size_t field, const char* text, const char* end) {
      const char* const close = TextEnd(text, end);
      if (close != nullptr)
        *fields[field] = std::string_view(text, static_cast<std::size_t>(close - text));
      return close;
    });
  }
  bool Next(std::string& field) {
    std::string* const one[] = {&field};
    return Next(one) == 1;
  }
  // The errno value of a read that failed, once; 0 when none did. A failed
  // read ends the file where it happened.
  int TakeFailure() { return std::exchange(failure_, 0); }
  // Whether the reading ended at a field longer than kLongestField.
  bool FieldTooLong() const { return too_long_; }
  // Where in the file the next byte to read stands.
  std::uint64_t offset() const { return OffsetOf(position_); }
  // Once the reading ended at a field too long: reads on from `from`,
  // where the record that holds it starts, passing over `count` fields
  // without keeping their text, however long, so that the reading goes on
  // after them. False, the reading ended as before, when the file ends (or
  // fails) first, or has no size to bound the passing, as a pipe or a
  // device that might never end.
  bool PassOverFields(std::uint64_t from, std::size_t count);
  // Once the reading has come to the file's end inside a record.
  CutEnd cut_end() const { return cut_end_; }

 private:
  // From a field the block's end cut, or the end of the file, on.
  std::size_t NextAfterTheBlock(std::span<std::string* const> fields, grammar::Field found);
  bool PassBetweenRecords();
  // How many of `fields`, just read from the bytes `from` to `to`, are
  // short enough; the reading ends at the first that is not. Fields that
  // take no more bytes together than one may hold are all short.
  std::size_t ShortOnes(std::span<std::string* const> fields, const char* from, const char* to) {
    if (static_cast<std::size_t>(to - from) <= kLongestField) return fields.size();
    return WholeUntilTooLong(fields);
  }
  std::size_t WholeUntilTooLong(std::span<std::string* const> fields);
  // Ends the reading at a field too long: nothing more is read.
  std::size_t TooLong();
  // One field passed over, with its separator; false when the file ends
  // before the field is whole.
  bool PassOverField();
  // Passes over bytes up to the first of `stops`, reading on block after
  // block; false when the file ends first.
  bool PassUpTo(std::string_view stops);
  // Passes over blanks; false at the end of the file.
  bool PassBlanks();
  // Most fields keep their length from one record to the next: their bytes
  // are then copied over in place, without the library's general assignment.
  static void SetText(std::string& into, const char* from, const char* to) {
    const auto length = static_cast<std::size_t>(to - from);
    if (into.size() != length) {
      into.assign(from, length);
      return;
    }
    char* text = into.data();
    for (std::size_t i = 0; i < length; ++i) text[i] = from[i];
  }
  // Keeps the bytes not read yet and reads more of the file behind them;
  // false when nothing more came. Throws ProgramInterrupted when the
  // program has been asked to end.
  bool ReadMore();
  // The file offset of block_'s byte `index`.
  std::uint64_t OffsetOf(std::size_t index) const { return next_read_offset_ - filled_ + index; }

  OpenFile& file_;
  std::vector<char> block_;
  std::size_t position_ = 0;  // in block_
  std::size_t filled_ = 0;    // bytes of block_ that hold the file
  std::uint64_t next_read_offset_ = 0;
  bool file_ended_ = false;
  int failure_ = 0;
  bool too_long_ = false;
  CutEnd cut_end_ = CutEnd::kAfterSeparator;
  std::optional<std::uint64_t> end_mark_;
};

}  // namespace nimbrel
