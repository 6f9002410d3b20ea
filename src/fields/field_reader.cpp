/*
 * Reads fields from a file through a single block and keeps track of how the records end. The
 * unread bytes lie between position_ and filled_, and next_read_offset_ is where the file
 * continues after them. ReadMore moves the unread bytes to the front of the block, so pointers
 * into it, such as those in a grammar::Field, must not be used after a refill. A field that is too
 * long leaves the reader as if at the end of the file, until PassOverFields starts it again from a
 * given offset.
 */
#include "fields/field_reader.h"

#include <cstring>

#include "console/end_request.h"

namespace nimbrel {

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// What may follow an end mark that ends the file: nothing anyone wrote.
// An editor that pads its last line may use tabs as well as blanks.
bool IsEndMarkPadding(char c) {
  return c == ' ' || c == '\t' || IsLineEnd(c) || c == '\0' || c == kEndMark;
}

}  // namespace

FieldReader::FieldReader(OpenFile& file) : file_(file), block_(kBlockSize) {}

// Finishes a field that the block's end left undecided. Each round reads more and searches the
// field again from its start. Once file_ended_ is set, FindField no longer answers kNeedMore, and
// the loop ends.
std::size_t FieldReader::NextAfterTheBlock(std::span<std::string* const> fields,
                                           grammar::Field found) {
  while (found.found == grammar::Found::kNeedMore) {
    // Blanks before a field are passed over, so they need not be kept.
    const char* const data = block_.data();
    position_ =
        static_cast<std::size_t>(grammar::SkipBlanks(data + position_, data + filled_) - data);
    // One unfinished field fills the whole block, which leaves ReadMore no space to read into, so
    // the field is given up.
    if (filled_ - position_ == block_.size()) return TooLong();
    ReadMore();
    found = grammar::FindField(block_.data() + position_, block_.data() + filled_, file_ended_);
  }
  if (found.found == grammar::Found::kNoField) return 0;
  if (static_cast<std::size_t>(found.text_end - found.text) > kLongestField) return TooLong();
  SetText(*fields[0], found.text, found.text_end);
  if (found.found == grammar::Found::kCutShort) {
    cut_end_ = CutEnd::kInsideQuotes;
    // The cut text has been stored, but the field is not counted: the result is the number of
    // whole fields.
    return 0;
  }
  if (found.found == grammar::Found::kFieldAtEnd) cut_end_ = CutEnd::kAfterField;
  position_ = static_cast<std::size_t>(found.next - block_.data());
  return 1 + Next(fields.subspan(1));
}

// Passes blanks and line ends, and after an end mark its padding. A mark followed by a line end
// and the end of the file gives true and stays in end_mark_. A mark followed by a quote gives
// false, forgets the mark and leaves position_ on the quote, where the next field starts.
bool FieldReader::PassBetweenRecords() {
  bool after_mark = false;
  for (; !AtEnd(); ++position_) {
    const char c = block_[position_];
    if (c == kEndMark && !after_mark) {
      after_mark = true;
      // Kept as an offset in the file, because a refill changes what position_ refers to.
      end_mark_ = OffsetOf(position_);
    } else if (!(after_mark ? IsEndMarkPadding(c) : c == ' ' || IsLineEnd(c))) {
      end_mark_.reset();
      return false;
    }
  }
  return true;
}

std::size_t FieldReader::WholeUntilTooLong(std::span<std::string* const> fields) {
  for (std::size_t read = 0; read < fields.size(); ++read) {
    // TooLong returns 0, so the sum is the number of fields before the long one: 2 when the third
    // is too long.
    if (fields[read]->size() > kLongestField) return read + TooLong();
  }
  return fields.size();
}

// Empties the block and marks the file as ended, so that ReadMore gives nothing more. The 0 lets
// callers return it as a count of whole fields.
std::size_t FieldReader::TooLong() {
  too_long_ = true;
  file_ended_ = true;
  position_ = filled_ = 0;
  return 0;
}

// Works only after a field was too long, and leaves the state alone when the size is 0 or cannot
// be had. The count is of fields from the offset `from`, which must therefore be the start of one.
// Passed fields are not stored, so their length does not matter.
bool FieldReader::PassOverFields(std::uint64_t from, std::size_t count) {
  std::uint64_t size = 0;
  if (!too_long_ || file_.Size(size) != 0 || size == 0) return false;
  too_long_ = false;
  file_ended_ = false;
  next_read_offset_ = from;
  position_ = filled_ = 0;
  for (std::size_t passed = 0; passed < count; ++passed) {
    if (!PassOverField()) {
      // Running out of file on the way puts the reader back into its stopped state.
      TooLong();
      return false;
    }
  }
  return true;
}

bool FieldReader::PassBlanks() {
  for (;;) {
    const char* const data = block_.data();
    position_ =
        static_cast<std::size_t>(grammar::SkipBlanks(data + position_, data + filled_) - data);
    if (position_ < filled_) return true;
    if (!ReadMore()) return false;
  }
}

bool FieldReader::PassUpTo(std::string_view stops) {
  for (;;) {
    const char* const from = block_.data() + position_;
    const char* found = block_.data() + filled_;
    for (const char stop : stops) {
      // Each stop found shortens the stretch searched for the next, so the nearest one wins. In
      // "ab", LF, "cd,e" the comma is found at 5, then the LF at 2.
      const void* at = std::memchr(from, stop, static_cast<std::size_t>(found - from));
      if (at != nullptr) found = static_cast<const char*>(at);
    }
    position_ = static_cast<std::size_t>(found - block_.data());
    if (position_ < filled_) return true;
    if (!ReadMore()) return false;
  }
}

bool FieldReader::PassOverField() {
  if (!PassBlanks()) return false;
  if (block_[position_] == kFieldQuote) {
    ++position_;
    if (!PassUpTo(std::string_view(&kFieldQuote, 1))) return false;
    ++position_;
    // The closing quote has been passed, so the field is whole even if the file ends here.
    if (!PassBlanks()) return true;
  } else if (!PassUpTo(",\r\n")) {
    return true;  // a field that the end of the file ends
  }
  // One comma, or one line end (CR LF, CR or LF), when one is next.
  const char separator = block_[position_];
  if (separator == ',' || separator == '\n') {
    ++position_;
  } else if (separator == '\r') {
    ++position_;
    // The CR may be the last byte in the block, so more is read before looking for its LF.
    if ((position_ < filled_ || ReadMore()) && block_[position_] == '\n') ++position_;
  }
  return true;
}

bool FieldReader::ReadMore() {
  if (file_ended_) return false;
  EndIfRequested();
  const std::size_t kept = filled_ - position_;
  // The two ranges may overlap, which memmove allows and memcpy does not.
  std::memmove(block_.data(), block_.data() + position_, kept);
  std::span<char> space(block_.data() + kept, block_.size() - kept);
  std::size_t got = 0;
  if (const int failure = file_.ReadAt(next_read_offset_, space, got)) {
    failure_ = failure;
    // A failed read counts as no bytes, so the test below marks the file as ended and no further
    // read is tried.
    got = 0;
  }
  next_read_offset_ += got;
  position_ = 0;
  filled_ = kept + got;
  // A read that does not fill the space is taken as the end of the file. This needs some space to
  // begin with: in a full block 0 < 0 is false, and the end would go unnoticed.
  file_ended_ = got < space.size();
  return got > 0;
}

}  // namespace nimbrel
