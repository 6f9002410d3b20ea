#include "e2e/support/output_check.h"

#include "support/escaped.h"

namespace nimbrel::e2e {
namespace {

// The length of the UTF-8 character at the start of `bytes` when it is well
// formed and a printable glyph (not a C1 control), else 0.
std::size_t GlyphLength(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || bytes.size() < length) return 0;
  char32_t code_point = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < kSmallest[length] || code_point > 0x10FFFF) return 0;
  if (code_point >= 0xD800 && code_point <= 0xDFFF) return 0;
  if (code_point <= 0x9F) return 0;  // C1 controls
  return length;
}

// The length of the escape sequence at the start of `bytes` when it is one
// the frame writer sends, else 0: cursor moves (absolute, their defaults
// left out, steps up, down, right and left, an absolute column or row),
// colours, the cursor hidden and shown, synchronized output, erases of cells
// and to the end of a row, a scroll region set and reset, and the line erase
// of the too-small notice.
std::size_t RendererSequenceLength(std::string_view bytes) {
  if (!bytes.starts_with("\x1b[")) return 0;
  const std::size_t end = bytes.find_first_not_of("0123456789;?", 2);
  if (end == std::string_view::npos) return 0;
  const std::string_view parameters = bytes.substr(2, end - 2);
  auto number = [](std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t semicolon = parameters.find(';');
  const bool two_numbers =
      semicolon != std::string_view::npos && number(parameters.substr(0, semicolon)) &&
      semicolon + 1 < parameters.size() && number(parameters.substr(semicolon + 1));
  bool known = false;
  switch (bytes[end]) {
    case 'm':
      known = parameters.find('?') == std::string_view::npos;
      break;
    case 'H':
      known = semicolon == std::string_view::npos ? number(parameters) : two_numbers;
      break;
    case 'r':  // a scroll region of some text rows, and the whole window again
      known = parameters.empty() || two_numbers;
      break;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'G':
    case 'd':
    case 'X':
      known = number(parameters);
      break;
    case 'h':
    case 'l':
      known = parameters == "?25" || parameters == "?2026";
      break;
    case 'K':
      known = parameters.empty() || parameters == "2";
      break;
    case 'J':  // only below the screen, blanking the rows of a taller window
      known = parameters.empty();
      break;
  }
  return known ? end + 1 : 0;
}

}  // namespace

::testing::AssertionResult SendsOnlyTheRenderersOwnSequences(std::string_view output) {
  std::size_t at = 0;
  auto foreign = [&](std::string_view what) {
    const std::size_t from = at > 40 ? at - 40 : 0;
    return ::testing::AssertionFailure() << what << " at byte " << at << ": ..."
                                         << testing::Escaped(output.substr(from, at - from))
                                         << " >>> " << testing::Escaped(output.substr(at, 40));
  };
  while (at < output.size()) {
    const auto byte = static_cast<unsigned char>(output[at]);
    if (byte == 0x1b) {
      const std::size_t length = RendererSequenceLength(output.substr(at));
      if (length == 0) return foreign("an escape sequence the renderer never sends");
      at += length;
    } else if (byte == '\a' || byte == '\b' || byte == '\r' || byte == '\n') {
      ++at;
    } else if (byte < 0x20 || byte == 0x7F) {
      return foreign("a control byte");
    } else if (byte < 0x80) {
      ++at;
    } else if (const std::size_t length = GlyphLength(output.substr(at))) {
      at += length;
    } else {
      return foreign("a byte that is no glyph");
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace nimbrel::e2e
