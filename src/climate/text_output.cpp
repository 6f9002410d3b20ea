#include "climate/text_output.h"

#include <algorithm>

#include "console/cp437.h"

namespace nimbrel {
namespace {

// Line ends stay line ends; every other byte is its glyph.
bool IsPlain(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= ' ' && byte < 0x7F) || c == '\r' || c == '\n';
}

// Runs of plain bytes go across whole; the rest a glyph at a time.
void AppendStored(std::string_view text, std::string& out) {
  while (!text.empty()) {
    const auto plain = std::find_if_not(text.begin(), text.end(), IsPlain);
    out.append(text.begin(), plain);
    text.remove_prefix(static_cast<std::size_t>(plain - text.begin()));
    if (text.empty()) break;
    AppendUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(text.front())), out);
    text.remove_prefix(1);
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
