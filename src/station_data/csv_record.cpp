#include "station_data/csv_record.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// Eight bytes of `text` as one number, the first the lowest, whatever the
// machine's byte order.
std::uint64_t WordAt(const char* text) {
  // Written out, so that the compiler loads the eight at once.
  const auto byte = [text](int i) {
    return std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  };
  return byte(0) | byte(1) | byte(2) | byte(3) | byte(4) | byte(5) | byte(6) | byte(7);
}

// The high bit of each byte of `word` that is `byte`, and of no other:
// no carry passes from one byte to the next.
std::uint64_t BytesOf(std::uint64_t word, char byte) {
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f;
  const std::uint64_t x = word ^ (0x0101010101010101 * static_cast<unsigned char>(byte));
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// A record without quotes: its fields stand between the separators, which
// are found eight bytes at a time.
void SplitPlainRecord(std::string_view record, std::vector<std::string_view>& fields,
                      char separator) {
  const char* const data = record.data();
  std::size_t start = 0;
  std::size_t at = 0;
  for (; at + 8 <= record.size(); at += 8) {
    for (std::uint64_t found = BytesOf(WordAt(data + at), separator); found != 0;
         found &= found - 1) {
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
      fields.emplace_back(data + start, end - start);
      start = end + 1;
    }
  }
  for (; at < record.size(); ++at) {
    if (data[at] == separator) {
      fields.emplace_back(data + start, at - start);
      start = at + 1;
    }
  }
  fields.emplace_back(data + start, record.size() - start);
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
  if (record.find('"') == std::string_view::npos) {
    SplitPlainRecord(record, fields, separator);
    return true;
  }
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
      bool quote = false;
      for (; at < record.size() && record[at] != separator; ++at) quote |= record[at] == '"';
      if (quote) return false;
      fields.emplace_back(record.data() + start, at - start);
    }
    if (at >= record.size()) break;
  }
  return true;
}

}  // namespace nimbrel
