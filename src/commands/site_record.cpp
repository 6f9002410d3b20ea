#include "commands/site_record.h"

#include <charconv>
#include <cstdio>

#include "common/version.h"
#include "console/json_writer.h"

namespace nimbrel {
namespace {

// A page a line, as the record is written: {"page": "1993-07.html",
// "made_from": "0123456789abcdef", "size": 1234, "modified": 1766300000}.
constexpr std::string_view kPageKey = "{\"page\": \"";
constexpr std::string_view kMadeFromKey = "\", \"made_from\": \"";
constexpr std::string_view kSizeKey = "\", \"size\": ";
constexpr std::string_view kModifiedKey = ", \"modified\": ";

// The text after `key` at `at` in `line`, up to `end`; moves `at` past it.
std::optional<std::string_view> Between(std::string_view line, std::size_t& at,
                                        std::string_view key, std::string_view end) {
  if (line.substr(at, key.size()) != key) return std::nullopt;
  const std::size_t start = at + key.size();
  const std::size_t stop = line.find(end, start);
  if (stop == std::string_view::npos) return std::nullopt;
  at = stop;
  return line.substr(start, stop - start);
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& number, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size();
}

bool ReadPage(std::string_view line, SiteRecord& record) {
  std::size_t at = 0;
  const auto name = Between(line, at, kPageKey, "\"");
  const auto made_from = name ? Between(line, at, kMadeFromKey, "\"") : std::nullopt;
  const auto size = made_from ? Between(line, at, kSizeKey, ",") : std::nullopt;
  const auto modified = size ? Between(line, at, kModifiedKey, "}") : std::nullopt;
  RecordedPage page;
  if (!modified || !ReadNumber(*made_from, page.made_from, 16) ||
      !ReadNumber(*size, page.stamp.size) || !ReadNumber(*modified, page.stamp.modified)) {
    return false;
  }
  record.emplace(std::string(*name), page);
  return true;
}

}  // namespace

std::string SiteRecordText(const SiteRecord& record) {
  std::string text = "{\"program\": \"nimbrel " NIMBREL_VERSION "\", \"pages\": [\n";
  bool first = true;
  for (const auto& [name, page] : record) {
    char made_from[24];
    std::snprintf(made_from, sizeof made_from, "%016llx",
                  static_cast<unsigned long long>(page.made_from));
    if (!first) text += ",\n";
    first = false;
    text.append(kPageKey).append(name).append(kMadeFromKey).append(made_from).append(kSizeKey);
    text.append(std::to_string(page.stamp.size)).append(kModifiedKey);
    text.append(std::to_string(page.stamp.modified)).append("}");
  }
  return text + "\n]}\n";
}

SiteRecord ReadSiteRecord(std::string_view text) {
  const std::string_view head = "{\"program\": \"nimbrel " NIMBREL_VERSION "\", \"pages\": [\n";
  if (!text.starts_with(head)) return {};
  SiteRecord record;
  text.remove_prefix(head.size());
  while (!text.empty() && !text.starts_with("]}")) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with(",")) line.remove_suffix(1);
    if (end == std::string_view::npos || !ReadPage(line, record)) return {};
    text.remove_prefix(end + 1);
  }
  return text == "]}\n" ? record : SiteRecord();
}

Fingerprint& Fingerprint::Add(std::string_view bytes) {
  for (const char byte : bytes) {
    value_ ^= static_cast<unsigned char>(byte);
    value_ *= 0x100000001b3ULL;
  }
  // The length too, so that two texts given one after the other never
  // read as another two.
  return Add(static_cast<std::uint64_t>(bytes.size()));
}

// A number a word at a time, mixed so that every bit of it reaches every
// bit of the fingerprint.
Fingerprint& Fingerprint::Add(std::uint64_t number) {
  value_ = (value_ ^ number) * 0x9e3779b97f4a7c15ULL;
  value_ ^= value_ >> 32;
  return *this;
}

}  // namespace nimbrel
