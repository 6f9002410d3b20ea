/*
 * Turns code-page-437 bytes into UTF-8 and, separately, escapes markup characters for XML, each
 * going through the text byte by byte with no state kept between calls.
 */
#include "console/text_encoders.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "console/cp437.h"

namespace nimbrel {
namespace {

// A byte that is itself in UTF-8: printable ASCII, and line ends kept.
bool IsPlain(char c, LineEnds line_ends) {
  const auto byte = static_cast<unsigned char>(c);
  // 0x7F is left out because code page 437 gives it a glyph, though ASCII makes it a control
  // character.
  return (byte >= ' ' && byte < 0x7F) || (line_ends == LineEnds::kKept && (c == '\r' || c == '\n'));
}

}  // namespace

void AppendCp437AsUtf8(std::string_view cp437, std::string& out, LineEnds line_ends) {
  const auto plain = [line_ends](char c) { return IsPlain(c, line_ends); };
  if (std::all_of(cp437.begin(), cp437.end(), plain)) {
    out.append(cp437);
    return;
  }
  for (const char c : cp437) {
    if (plain(c)) {
      out += c;
    } else {
      AppendUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(c)), out);
    }
  }
}

// Works in one pass, so the ampersand of an entity just written is not escaped again. An
// apostrophe passes unchanged, so attribute values need double quotes around them.
std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace nimbrel
