// Reads the quoted-field text of the program's two files, field after field,
// straight from the open file in blocks, so a file of any length is read in
// the same small memory. A field is read from the block in one piece; one
// that the block's end cuts is read again once the rest has been read in
// behind it (the block grows only for a field longer than itself).
//
// Commas and line ends (CR LF, CR or LF) both separate fields. Blanks before
// a field are skipped. A field that starts with a double quote is everything
// up to the next double quote, commas and line ends included; after the
// closing quote, blanks and then one comma or one line end are passed over.
// Any other field runs to the next comma or line end and loses its
// surrounding blanks; the comma or line end is passed over.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
  bool Next(std::string& field);
  // The errno value of a read that failed, once; 0 when none did. A failed
  // read ends the file where it happened.
  int TakeFailure() { return std::exchange(failure_, 0); }

 private:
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
