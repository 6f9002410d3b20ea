// The layout of the city file "nimb.cfg": entries of two fields, the town and
// its completion mark, each written in double quotes, joined by a comma and
// ended by CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nimbrel {

inline constexpr std::string_view kCityFileName = "nimb.cfg";

// Reads fields one after another. A field is a text in double quotes (the
// quotes removed, commas inside kept) or a bare text up to a comma or a line
// end; commas and line ends (CR LF, CR or LF) both separate fields.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }
  // The next field, or nothing when the bytes have run out.
  std::optional<std::string> Next();

 private:
  std::string QuotedText();
  std::string BareText();
  void SkipPastSeparator();

  std::string_view bytes_;
  std::size_t position_ = 0;
};

// The entry that records `town` as complete, ready to be appended.
std::string CityEntry(std::string_view town);

// Whether `town` can be written between the entry's double quotes and read
// back unchanged.
bool FitsCityEntry(std::string_view town);

}  // namespace nimbrel
