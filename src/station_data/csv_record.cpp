#include "station_data/csv_record.h"

#include <algorithm>
#include <iterator>

namespace nimbrel {

namespace {

// A quoted field's text, from just past its opening quote; `at` is left
// just past its closing quote. A doubled quote stands for one: such a
// field's text is gathered in `unquoted`. Nothing when no quote closes it.
std::optional<std::string_view> QuotedField(std::string_view record, std::size_t& at,
                                            std::string& unquoted) {
  const std::size_t start = at;
  std::size_t quote = record.find('"', at);
  if (quote == std::string_view::npos) return std::nullopt;
  if (quote + 1 == record.size() || record[quote + 1] != '"') {
    at = quote + 1;
    return record.substr(start, quote - start);
  }
  const std::size_t first = unquoted.size();
  for (;;) {
    unquoted.append(record.substr(at, quote - at));
    at = quote + 1;
    if (at == record.size() || record[at] != '"') break;
    unquoted += '"';
    quote = record.find('"', ++at);
    if (quote == std::string_view::npos) return std::nullopt;
  }
  return std::string_view(unquoted).substr(first);
}

}  // namespace

bool EndsInsideQuotes(std::string_view text) {
  // Most lines hold no quote at all, which one search tells.
  if (text.find('"') == std::string_view::npos) return false;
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

// Field by field, each a view of the record; the fields are short, so the
// bytes are looked at one by one rather than searched for.
bool SplitCsvRecord(std::string_view record, std::vector<std::string_view>& fields,
                    std::string& unquoted, char separator) {
  while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) {
    record.remove_suffix(1);
  }
  fields.clear();
  unquoted.clear();
  // The unquoted texts are never longer than the record, so the views of
  // them stay where they are.
  unquoted.reserve(record.size());
  for (std::size_t at = 0;; ++at) {  // past the separator
    if (at < record.size() && record[at] == '"') {
      // Then the separator or the end.
      ++at;
      const auto field = QuotedField(record, at, unquoted);
      if (!field || (at < record.size() && record[at] != separator)) return false;
      fields.push_back(*field);
    } else {
      // A field as it stands, in which a quote has no place.
      const std::size_t start = at;
      for (; at < record.size() && record[at] != separator; ++at) {
        if (record[at] == '"') return false;
      }
      fields.push_back(record.substr(start, at - start));
    }
    if (at >= record.size()) break;
  }
  return true;
}

}  // namespace nimbrel
