/*
 * Turns a name into printable UTF-8 one character at a time. EachShown does the walk and the
 * escaping for both the whole and the shortened form, so the two cannot differ in what they
 * escape. ShortenedName gathers the pieces first and cuts only between them, which keeps a
 * character of several bytes whole.
 */
#include "commands/shown_name.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "console/cp437.h"

namespace nimbrel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEllipsis = "\u2026";

bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0);
}

// Each character of the shown name, as its UTF-8 text.
template <typename Take>
void EachShown(std::string_view name, Take take) {
  while (!name.empty()) {
    std::size_t length = 1;
    const std::optional<char32_t> code_point = NextCodePoint(name, length);
    std::string shown;
    if (!code_point) {
      AppendUtf8(kReplacement, shown);
      // Only one byte is given up, whatever length holds by now, so the walk always moves on and
      // the next byte is tried afresh.
      length = 1;
    } else if (IsControl(*code_point)) {
      char escape[12];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(*code_point));
      shown = escape;
    } else {
      shown = name.substr(0, length);
    }
    take(shown);
    name.remove_prefix(length);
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
  // One column goes to the ellipsis. "old/weather.dat" has 15 characters: for 14 columns 13 are
  // kept, from index 2, and the loop moves the cut on to the "/" at 3.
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
