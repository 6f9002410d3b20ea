#include "commands/shown_name.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "console/cp437.h"

namespace nimbrel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEllipsis = "\u2026";

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is
// none (a stray, overlong, surrogate or cut-short sequence).
std::size_t SequenceLength(std::string_view text, char32_t& code_point) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  code_point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code_point = code_point << 6 | (next & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < kLeast[length] || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return 0;
  }
  return length;
}

bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0);
}

// Each character of the shown name, as its UTF-8 text.
template <typename Take>
void EachShown(std::string_view name, Take take) {
  while (!name.empty()) {
    char32_t code_point = 0;
    const std::size_t length = SequenceLength(name, code_point);
    std::string shown;
    if (length == 0) {
      AppendUtf8(kReplacement, shown);
    } else if (IsControl(code_point)) {
      char escape[12];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(code_point));
      shown = escape;
    } else {
      shown = name.substr(0, length);
    }
    take(shown);
    name.remove_prefix(length == 0 ? 1 : length);
  }
}

}  // namespace

std::string ShownName(std::string_view name) {
  std::string out;
  EachShown(name, [&](const std::string& shown) { out += shown; });
  return out;
}

// An escape counts as the characters it is written with.
std::string ShortenedName(std::string_view name, std::size_t columns) {
  std::vector<std::string> characters;
  EachShown(name, [&](const std::string& shown) {
    if (shown.starts_with('\\')) {
      for (const char c : shown) characters.emplace_back(1, c);
    } else {
      characters.push_back(shown);
    }
  });
  if (characters.size() <= columns) return ShownName(name);
  const std::size_t kept = columns > 0 ? columns - 1 : 0;
  std::size_t first = characters.size() - kept;
  for (std::size_t i = first; i < characters.size(); ++i) {
    if (characters[i] == "/") {
      first = i;
      break;
    }
  }
  std::string out(kEllipsis);
  for (std::size_t i = first; i < characters.size(); ++i) out += characters[i];
  return out;
}

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace nimbrel
