#include "commands/text_output.h"

#include <algorithm>

#include "console/cp437.h"

namespace nimbrel {
namespace {

// Line ends stay line ends; every other byte is its glyph.
bool IsPlain(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= ' ' && byte < 0x7F) || c == '\r' || c == '\n';
}

void AppendStored(std::string_view text, std::string& out) {
  if (std::all_of(text.begin(), text.end(), IsPlain)) {
    out.append(text);
    return;
  }
  for (const char c : text) {
    if (IsPlain(c)) {
      out += c;
    } else {
      AppendUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(c)), out);
    }
  }
}

}  // namespace

void TextOutput::Stored(std::string_view text) {
  AppendStored(text, buffer_);
  Filled();
}

bool TextOutput::Flush() {
  if (failure_ == 0 && !buffer_.empty()) failure_ = sink_.Write(buffer_);
  buffer_.clear();
  return failure_ == 0;
}

std::string Utf8(std::string_view text) {
  std::string out;
  AppendStored(text, out);
  return out;
}

}  // namespace nimbrel
