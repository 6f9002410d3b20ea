// Reads the quoted-field text of the program's two files, field after field,
// straight from the open file in blocks, so a file of any length is read in
// the same small memory. A field is read from the block in one piece; one
// that the block's end cuts is read again once the rest has been read in
// behind it (the block grows only for a field longer than itself).

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fields/field_grammar.h"
#include "platform/files.h"

namespace nimbrel {

class FieldReader {
 public:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  // Reads `file` from its first byte; the file must outlive the reader.
  explicit FieldReader(OpenFile& file);

  // True when no byte is left to read.
  bool AtEnd() { return position_ == filled_ && !ReadMore(); }
  // True when `byte` is the next byte to read.
  bool NextIs(char byte) { return !AtEnd() && block_[position_] == byte; }
  // Reads the next field into `field`. False when the file ends before a
  // field starts or inside a quoted one; `field` then holds what was read.
  // Kept here so that a record's fields are read without a call each.
  bool Next(std::string& field) {
    const char* const data = block_.data();
    const grammar::Field found = grammar::FindField(data + position_, data + filled_, file_ended_);
    if (found.found != grammar::Found::kField) return NextAfterTheBlock(field, found);
    SetText(field, found.text, found.text_end);
    position_ = static_cast<std::size_t>(found.next - data);
    return true;
  }
  // The errno value of a read that failed, once; 0 when none did. A failed
  // read ends the file where it happened.
  int TakeFailure() { return std::exchange(failure_, 0); }

 private:
  // A field the block's end cut, or the end of the file.
  bool NextAfterTheBlock(std::string& field, grammar::Field found);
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
  // false when nothing more came.
  bool ReadMore();

  OpenFile& file_;
  std::vector<char> block_;
  std::size_t position_ = 0;  // in block_
  std::size_t filled_ = 0;    // bytes of block_ that hold the file
  std::uint64_t next_read_offset_ = 0;
  bool file_ended_ = false;
  int failure_ = 0;
};

}  // namespace nimbrel
