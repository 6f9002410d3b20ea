// The record a web site keeps of what each of its pages was made from, in
// site.json at the top of its folder: a page whose sources are the same and
// whose file is still the one written is not made again on the next run.
// The record is the program's own; one that does not read is no record,
// and every page is made again.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/page_folder.h"

namespace nimbrel {

inline constexpr std::string_view kSiteRecord = "site.json";

// A page as the record keeps it: what it was made from, and its file as
// it was left.
struct RecordedPage {
  std::uint64_t made_from = 0;
  PageStamp stamp;
};

using SiteRecord = std::map<std::string, RecordedPage, std::less<>>;

// The record's text, and the record a text holds (empty when it does not
// read as one).
std::string SiteRecordText(const SiteRecord& record);
SiteRecord ReadSiteRecord(std::string_view text);

// Fingerprints of what a page is made from: texts byte by byte (FNV-1a),
// numbers a word at a time.
class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes);
  Fingerprint& Add(std::uint64_t number);
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace nimbrel
