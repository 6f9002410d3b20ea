/*
 * Builds a record's line of diary text and tests texts for the quote that would break it.
 */
#include "diary/record_line.h"

namespace nimbrel {

std::string RecordLine(const DiaryRecord& record) {
  std::string line;
  for (auto field : kFileOrder) {
    // Empty only before the first field, as even an empty text adds two quotes.
    if (!line.empty()) line += ',';
    line += kFieldQuote;
    line += record.*field;
    line += kFieldQuote;
  }
  line += kLineEnd;
  return line;
}

bool FitsDiaryField(std::string_view text) {
  return text.find(kFieldQuote) == std::string_view::npos;
}

}  // namespace nimbrel
