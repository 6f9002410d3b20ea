#include "station_data/csv_record.h"

#include <algorithm>
#include <iterator>

namespace nimbrel {

bool EndsInsideQuotes(std::string_view text) {
  return std::count(text.begin(), text.end(), '"') % 2 != 0;
}

char SeparatorOf(std::string_view header) {
  constexpr char kSeparators[] = {',', ';', '\t'};
  std::size_t counts[std::size(kSeparators)] = {};
  bool quoted = false;
  for (const char c : header) {
    quoted ^= c == '"';
    for (std::size_t i = 0; i < std::size(kSeparators); ++i) {
      if (!quoted && c == kSeparators[i]) ++counts[i];
    }
  }
  return kSeparators[std::max_element(std::begin(counts), std::end(counts)) - std::begin(counts)];
}

bool SplitCsvRecord(std::string_view record, std::vector<std::string>& fields, char separator) {
  while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) {
    record.remove_suffix(1);
  }
  fields.assign(1, std::string());
  bool quoted = false;       // inside a quoted field
  bool after_quote = false;  // just after the closing quote of a field
  for (std::size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    std::string& field = fields.back();
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < record.size() && record[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
        after_quote = true;
      }
    } else if (c == separator) {
      fields.emplace_back();
      after_quote = false;
    } else if (after_quote) {
      return false;
    } else if (c == '"') {
      if (!field.empty()) return false;
      quoted = true;
    } else {
      field += c;
    }
  }
  return !quoted;
}

}  // namespace nimbrel
