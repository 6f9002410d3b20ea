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

// Field by field, each piece between quotes or separators taken whole:
// the fields are kept from one record to the next, with their room.
bool SplitCsvRecord(std::string_view record, std::vector<std::string>& fields, char separator) {
  while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) {
    record.remove_suffix(1);
  }
  std::size_t count = 0;
  for (std::size_t at = 0;; ++at) {  // past the separator
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    if (at < record.size() && record[at] == '"') {
      // A quoted field: to the closing quote, a doubled quote standing for
      // one; then the separator or the end.
      for (++at;; at += 2) {
        const std::size_t quote = record.find('"', at);
        if (quote == std::string_view::npos) return false;
        field.append(record.substr(at, quote - at));
        at = quote;
        if (quote + 1 == record.size() || record[quote + 1] != '"') break;
        field += '"';
      }
      ++at;
      if (at < record.size() && record[at] != separator) return false;
    } else {
      // A field as it stands, in which a quote has no place.
      const std::size_t end = std::min(record.find(separator, at), record.size());
      const std::string_view text = record.substr(at, end - at);
      if (text.find('"') != std::string_view::npos) return false;
      field.assign(text);
      at = end;
    }
    if (at >= record.size()) break;
  }
  fields.resize(count);
  return true;
}

}  // namespace nimbrel
