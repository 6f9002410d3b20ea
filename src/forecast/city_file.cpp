#include "forecast/city_file.h"

#include <algorithm>

namespace nimbrel {

namespace {

constexpr char kQuote = '"';
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCompleteMark = "1";

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

std::optional<std::string> FieldReader::Next() {
  while (!AtEnd() && bytes_[position_] == ' ') ++position_;
  if (AtEnd()) return std::nullopt;
  if (bytes_[position_] == kQuote) return QuotedText();
  return BareText();
}

std::string FieldReader::QuotedText() {
  const std::size_t start = position_ + 1;
  const std::size_t close = std::min(bytes_.find(kQuote, start), bytes_.size());
  position_ = close;
  SkipPastSeparator();
  return std::string(bytes_.substr(start, close - start));
}

std::string FieldReader::BareText() {
  const std::size_t start = position_;
  const std::size_t stop = std::min(bytes_.find_first_of(",\r\n", start), bytes_.size());
  std::string_view text = bytes_.substr(start, stop - start);
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  position_ = stop;
  SkipPastSeparator();
  return std::string(text);
}

// Anything left between a closing quote and the separator is dropped.
void FieldReader::SkipPastSeparator() {
  while (!AtEnd() && bytes_[position_] != ',' && !IsLineEnd(bytes_[position_])) ++position_;
  if (AtEnd()) return;
  const char separator = bytes_[position_++];
  if (separator == '\r' && !AtEnd() && bytes_[position_] == '\n') ++position_;
}

std::string CityEntry(std::string_view town) {
  std::string entry;
  entry += kQuote;
  entry += town;
  entry += kQuote;
  entry += ',';
  entry += kQuote;
  entry += kCompleteMark;
  entry += kQuote;
  entry += kLineEnd;
  return entry;
}

bool FitsCityEntry(std::string_view town) {
  return town.find(kQuote) == std::string_view::npos;
}

}  // namespace nimbrel
