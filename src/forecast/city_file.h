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
  // What must follow the bytes read so far for a further field to start
  // afresh: nothing after a comma or a line end; a line end after a field
  // that ran to the end of the bytes; a closing quote and a line end when
  // that field is a double-quoted text that the bytes never closed.
  std::string_view FieldBreak() const;

 private:
  std::string QuotedText();
  std::string BareText();
  void SkipPastSeparator();

  std::string_view bytes_;
  std::size_t position_ = 0;
  bool separated_ = true;  // the last field ended with its separator
  bool inside_quotes_ = false;
};

// The entry that records `town` as complete.
std::string CityEntry(std::string_view town);

// What goes after `existing` (the file as read) to add the entry for `town`:
// the entry, after whatever ends the file's last field, so that every
// earlier field reads as it did and the entry reads as the next two.
std::string EntryToAppend(std::string_view existing, std::string_view town);

// Whether `town` can be written between the entry's double quotes and read
// back unchanged.
bool FitsCityEntry(std::string_view town);

}  // namespace nimbrel
