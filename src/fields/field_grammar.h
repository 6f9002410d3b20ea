// One field of the quoted-field text, found in bytes held in memory: the
// grammar that the field reader applies block by block.
//
// Commas and line ends (CR LF, CR or LF) both separate fields. Blanks before
// a field are skipped. A field that starts with a double quote is everything
// up to the next double quote, commas and line ends included; after the
// closing quote, blanks and then one comma or one line end are passed over.
// Any other field runs to the next comma or line end and loses its
// surrounding blanks; the comma or line end is passed over.
#pragma once

#include <cstddef>
#include <cstring>

#include "fields/field_writer.h"

namespace nimbrel::grammar {

enum class Found {
  kField,       // a whole field and its separator
  kFieldAtEnd,  // a whole field that the end of the file ends, no separator after it
  kCutShort,    // a quoted field that the end of the file cut
  kNoField,     // only blanks, if anything, before the end of the file
  kNeedMore,    // the bytes end before the field can be told whole
};

struct Field {
  Found found;
  const char* text = nullptr;
  const char* text_end = nullptr;
  const char* next = nullptr;  // where the next field starts
};

inline const char* SkipBlanks(const char* from, const char* end) {
  while (from < end && *from == ' ') ++from;
  return from;
}

inline bool IsBareTextEnd(char c) {
  return c == ',' || c == '\r' || c == '\n';
}

// The next double quote from `from` on, or null when there is none before
// `end`. Most quoted fields are a few bytes long: looking at their first
// sixteen bytes one by one costs less than a call to the library's search,
// which takes the rest of a longer field, and the last bytes before `end`.
inline const char* FindQuote(const char* from, const char* end) {
  constexpr std::ptrdiff_t kNearBytes = 16;
  if (end - from > kNearBytes) {
    for (std::ptrdiff_t i = 0; i < kNearBytes; ++i) {
      if (from[i] == kFieldQuote) return from + i;
    }
    from += kNearBytes;
  }
  return static_cast<const char*>(
      std::memchr(from, kFieldQuote, static_cast<std::size_t>(end - from)));
}

// One field of the bytes from `from` to `end`, and its separator. When
// `last` is false, more of the file follows `end`, and a field that needs
// a byte from there is kNeedMore.
inline Field FindField(const char* from, const char* end, bool last) {
  const Found at_end = last ? Found::kFieldAtEnd : Found::kNeedMore;
  from = SkipBlanks(from, end);
  if (from == end) return {last ? Found::kNoField : Found::kNeedMore};
  Field field{Found::kField, from};
  const char* after = nullptr;
  if (*from == kFieldQuote) {
    field.text = from + 1;
    const char* const close = FindQuote(field.text, end);
    if (close == nullptr) return {last ? Found::kCutShort : Found::kNeedMore, field.text, end};
    field.text_end = close;
    after = SkipBlanks(close + 1, end);
    if (after == end) return {at_end, field.text, field.text_end, end};
  } else {
    after = from;
    while (after < end && !IsBareTextEnd(*after)) ++after;
    if (after == end && !last) return {Found::kNeedMore};
    field.text_end = after;
    while (field.text_end > field.text && field.text_end[-1] == ' ') --field.text_end;
    if (after == end) return {Found::kFieldAtEnd, field.text, field.text_end, end};
  }
  // One comma, or one line end (CR LF, CR or LF), when one is next.
  if (after < end && (*after == ',' || *after == '\n')) {
    ++after;
  } else if (after < end && *after == '\r') {
    if (after + 1 == end) {
      return {last ? Found::kField : Found::kNeedMore, field.text, field.text_end, end};
    }
    after += after[1] == '\n' ? 2 : 1;
  }
  field.next = after;
  return field;
}

}  // namespace nimbrel::grammar
