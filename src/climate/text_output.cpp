#include "climate/text_output.h"

#include "console/cp437.h"

namespace nimbrel {
namespace {

// Line ends stay line ends; every other byte is its glyph.
void AppendStored(std::string_view text, std::string& out) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= ' ' && byte < 0x7F) || c == '\r' || c == '\n') {
      out += c;
    } else {
      AppendUtf8(Cp437ToUnicode(byte), out);
    }
  }
}

}  // namespace

void TextOutput::Stored(std::string_view text) {
  AppendStored(text, buffer_);
  Filled();
}

bool TextOutput::Flush() {
  if (!failed_ && !buffer_.empty()) failed_ = !sink_.Write(buffer_);
  buffer_.clear();
  return !failed_;
}

std::string Utf8(std::string_view text) {
  std::string out;
  AppendStored(text, out);
  return out;
}

}  // namespace nimbrel
