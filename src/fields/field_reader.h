// Reads the quoted-field text of the program's two files, field after field,
// straight from the open file in blocks, so a file of any length is read in
// the same small memory. A field is read from the block in one piece; one
// that the block's end cuts is read again once the rest has been read in
// behind it (the block grows only for a field longer than itself).

#pragma once

#include <cstdint>
#include <span>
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
  // Reads the next fields into `fields`, one after the other: how many were
  // read whole. Fewer when the file ends before a field starts or inside a
  // quoted one; the field it ended in then holds what was read of it.
  // Kept here, and the read position kept in hand, so that the fields of a
  // record are read without a call or a trip to memory between them.
  std::size_t Next(std::span<std::string* const> fields) {
    const char* const data = block_.data();
    const char* const end = data + filled_;
    const bool last = file_ended_;
    const char* at = data + position_;
    for (std::size_t read = 0; read < fields.size(); ++read) {
      const grammar::Field found = grammar::FindField(at, end, last);
      if (found.found != grammar::Found::kField) {
        position_ = static_cast<std::size_t>(at - data);
        return read + NextAfterTheBlock(fields.subspan(read), found);
      }
      SetText(*fields[read], found.text, found.text_end);
      at = found.next;
    }
    position_ = static_cast<std::size_t>(at - data);
    return fields.size();
  }
  bool Next(std::string& field) {
    std::string* const one[] = {&field};
    return Next(one) == 1;
  }
  // The errno value of a read that failed, once; 0 when none did. A failed
  // read ends the file where it happened.
  int TakeFailure() { return std::exchange(failure_, 0); }

 private:
  // From a field the block's end cut, or the end of the file, on.
  std::size_t NextAfterTheBlock(std::span<std::string* const> fields, grammar::Field found);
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
