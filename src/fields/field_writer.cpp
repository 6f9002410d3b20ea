#include "fields/field_writer.h"

#include <algorithm>

namespace nimbrel {

std::string QuotedLine(std::span<const std::string_view> fields) {
  std::string line;
  AppendQuotedLine(fields, line);
  return line;
}

// The line's length is counted first, so that it is written in one piece
// of room: a diary of a million days is a million lines.
void AppendQuotedLine(std::span<const std::string_view> fields, std::string& text) {
  std::size_t length = kLineEnd.size();
  for (std::string_view field : fields) length += field.size() + 3;
  if (!fields.empty()) --length;  // no comma before the first field
  const std::size_t start = text.size();
  text.resize(start + length);
  char* at = text.data() + start;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) *at++ = ',';
    *at++ = kFieldQuote;
    at = std::copy(fields[i].begin(), fields[i].end(), at);
    *at++ = kFieldQuote;
  }
  std::copy(kLineEnd.begin(), kLineEnd.end(), at);
}

std::string QuotedLine(std::initializer_list<std::string_view> fields) {
  return QuotedLine(std::span<const std::string_view>(fields.begin(), fields.size()));
}

bool FitsQuotedField(std::string_view text) {
  return text.find(kFieldQuote) == std::string_view::npos;
}

std::string_view LineBreakAfter(char last) {
  if (last == '\n' || last == ',') return "";
  if (last == '\r') return "\n";
  return kLineEnd;
}

}  // namespace nimbrel
