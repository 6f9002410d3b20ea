#include "support/screen_text.h"

#include <map>

namespace nimbrel::testing {

namespace {

const std::map<unsigned char, std::string_view>& Glyphs() {
  static const std::map<unsigned char, std::string_view> glyphs = {
      {0xC9, "╔"}, {0xCD, "═"}, {0xBB, "╗"}, {0xBA, "║"}, {0xC8, "╚"}, {0xBC, "╝"},
      {0xC4, "─"}, {0xB3, "│"}, {0xBF, "┐"}, {0xC0, "└"}, {0xB0, "░"}, {0xB1, "▒"},
      {0xB2, "▓"}, {0xF8, "°"}, {0xDA, "┌"}, {0xD9, "┘"}, {0xC3, "├"}, {0xB4, "┤"},
      {0xC2, "┬"}, {0xC1, "┴"}, {0xC5, "┼"}, {0xDB, "█"}, {0xDC, "▄"}, {0xDF, "▀"},
  };
  return glyphs;
}

std::string Colours(const Screen& screen, int row, bool foreground) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int column = 1; column <= kColumns; ++column) {
    const Cell& cell = screen.at(row, column);
    out += kHex[(foreground ? cell.fg : cell.bg) & 15];
  }
  return out;
}

}  // namespace

std::string Utf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    const auto glyph = Glyphs().find(static_cast<unsigned char>(c));
    if (glyph != Glyphs().end()) {
      out += glyph->second;
    } else if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
    } else {
      out += '?';
    }
  }
  return out;
}

std::string Row(const Screen& screen, int row) {
  std::string_view text = screen.RowText(row);
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  return Utf8(text);
}

std::string ScreenText(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) out += '\n';
    out += Row(screen, row);
  }
  return out;
}

std::string Foregrounds(const Screen& screen, int row) {
  return Colours(screen, row, true);
}
std::string Backgrounds(const Screen& screen, int row) {
  return Colours(screen, row, false);
}

}  // namespace nimbrel::testing
