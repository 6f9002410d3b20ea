#include "fields/field_writer.h"

namespace nimbrel {

std::string QuotedLine(std::span<const std::string_view> fields) {
  std::string line;
  for (std::string_view field : fields) {
    if (!line.empty()) line += ',';
    line += kFieldQuote;
    line += field;
    line += kFieldQuote;
  }
  line += kLineEnd;
  return line;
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
