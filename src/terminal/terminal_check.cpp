#include "terminal/terminal_check.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace nimbrel {
namespace {

// Terminal types that name no real screen, or one that cannot be driven
// with cursor moves and colours.
constexpr auto kRefusedTerminalTypes =
    std::to_array<std::string_view>({"dumb", "unknown", "network", "dialup", "cons25", "emacs"});

bool LooksLikeTerminalType(std::string_view term) {
  auto allowed = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '+' ||
           c == '_';
  };
  return !term.empty() && std::isalpha(static_cast<unsigned char>(term[0])) &&
         std::all_of(term.begin(), term.end(), allowed);
}

// Families of terminal types whose terminals fill erased cells with the
// background colour in force. A type belongs to one when its name is the
// family's, or begins with it and a dash ("xterm-256color"). `screen` is
// not among them: it erases in the terminal's own colours unless told.
constexpr auto kErasingInBackground =
    std::to_array<std::string_view>({"xterm", "rxvt", "alacritty", "foot", "tmux", "linux"});

bool ErasesInBackground(std::string_view term) {
  const std::string_view family = term.substr(0, term.find('-'));
  return std::find(kErasingInBackground.begin(), kErasingInBackground.end(), family) !=
         kErasingInBackground.end();
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

}  // namespace

std::string WhyTerminalUnusable(bool input_is_terminal, bool output_is_terminal, const char* term) {
  if (!input_is_terminal) return "standard input is not a terminal";
  if (!output_is_terminal) return "standard output is not a terminal";
  if (term == nullptr || *term == '\0') return "the terminal type is not set (TERM)";
  const std::string_view type(term);
  // A name of odd characters is not repeated: it could be control codes.
  if (!LooksLikeTerminalType(type)) return "the terminal type in TERM is not a known kind";
  const bool refused = std::find(kRefusedTerminalTypes.begin(), kRefusedTerminalTypes.end(),
                                 type) != kRefusedTerminalTypes.end();
  if (refused) return "the terminal type \"" + std::string(type) + "\" cannot show a full screen";
  return {};
}

GlyphSet GlyphsForCodeset(std::string_view codeset) {
  const std::string name = Lowered(codeset);
  return name == "utf-8" || name == "utf8" ? GlyphSet::kUtf8 : GlyphSet::kAsciiLookAlikes;
}

TerminalTraits TraitsFor(std::string_view term, GlyphSet glyphs) {
  return {glyphs, glyphs == GlyphSet::kUtf8 && ErasesInBackground(term), true};
}

}  // namespace nimbrel
