// The text of a file of station data as the readers take it, UTF-8: a
// UTF-8 byte-order mark, as spreadsheets write one, passed over, and UTF-16
// text with its mark (a spreadsheet's "Unicode text") decoded.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel {

class ImportText {
 public:
  // The file's next bytes, its first ones first, in pieces of any size
  // past the first, which holds the mark whole (as the first line does). A UTF-8 file's text is
  // returned as it stands, without its mark; UTF-16 text is decoded,
  // appended to `utf8`, and nothing is returned.
  std::string_view Decode(std::string_view bytes, std::string& utf8);
  // Whether the file is UTF-16, so that its text comes in `utf8`.
  bool Decodes() const { return form_ == Form::kUtf16LittleEnd || form_ == Form::kUtf16BigEnd; }

 private:
  enum class Form { kUnknown, kUtf8, kUtf16LittleEnd, kUtf16BigEnd };

  void DecodeUtf16(std::string_view bytes, std::string& utf8);

  Form form_ = Form::kUnknown;
  std::string cut_;         // the first byte of a unit cut between two pieces
  char32_t high_half_ = 0;  // the first half of a surrogate pair
};

}  // namespace nimbrel
