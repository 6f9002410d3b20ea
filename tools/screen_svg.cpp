#include "screen_svg.h"

#include <array>
#include <map>

#include "console/cp437.h"
#include "console/text_encoders.h"

namespace nimbrel::pictures {
namespace {

constexpr int kCellWidth = 10;
constexpr int kCellHeight = 19;
// Where a glyph's base line sits in its cell, for a font of kFontSize.
constexpr int kBaseLine = 15;
constexpr int kFontSize = 17;

// The sixteen colours of the text screen, in its own numbering.
constexpr std::array<std::string_view, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// Bytes that show nothing: the blank, the empty byte and the hard blank.
bool ShowsNothing(std::uint8_t ch) {
  return ch == ' ' || ch == 0 || ch == 0xFF;
}

// One rectangle for each run of cells of one background on a row. Each
// reaches one unit into the cell to its right and the row below, which are
// drawn after it and cover that again: where two rectangles meet, a viewer
// that smooths their edges shows no seam of the page behind them.
void Backgrounds(const Screen& screen, std::string& svg) {
  for (int row = 1; row <= kRows; ++row) {
    const int height = kCellHeight + (row < kRows ? 1 : 0);
    for (int column = 1; column <= kColumns;) {
      const std::uint8_t bg = screen.at(row, column).bg;
      int end = column;
      while (end <= kColumns && screen.at(row, end).bg == bg) ++end;
      const int width = (end - column) * kCellWidth + (end <= kColumns ? 1 : 0);
      svg += "<rect x=\"" + std::to_string((column - 1) * kCellWidth) + "\" y=\"" +
             std::to_string((row - 1) * kCellHeight) + "\" width=\"" + std::to_string(width) +
             "\" height=\"" + std::to_string(height) + "\" fill=\"" +
             std::string(kPalette[bg & 7]) + "\"/>\n";
      column = end;
    }
  }
}

// Each glyph placed in the middle of its own cell, whatever the width of
// the font's letters; the glyphs of one colour on a row share a group.
void Glyphs(const Screen& screen, std::string& svg) {
  for (int row = 1; row <= kRows; ++row) {
    std::map<int, std::string> by_colour;
    const std::string y = std::to_string((row - 1) * kCellHeight + kBaseLine);
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (ShowsNothing(cell.ch)) continue;
      std::string glyph;
      const char ch = static_cast<char>(cell.ch);
      AppendCp437AsUtf8({&ch, 1}, glyph);
      by_colour[cell.fg & 15] += "<text x=\"" +
                                 std::to_string((column - 1) * kCellWidth + kCellWidth / 2) +
                                 "\" y=\"" + y + "\">" + XmlEscaped(glyph) + "</text>";
    }
    for (const auto& [fg, glyphs] : by_colour) {
      svg += "<g fill=\"" + std::string(kPalette[fg]) + "\">" + glyphs + "</g>\n";
    }
  }
}

}  // namespace

std::string ScreenToSvg(const Screen& screen, std::string_view title) {
  const std::string width = std::to_string(kColumns * kCellWidth);
  const std::string height = std::to_string(kRows * kCellHeight);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + ' ' + height +
                    "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\"" +
                    std::to_string(kFontSize) + "\" text-anchor=\"middle\">\n";
  svg += "<title>" + XmlEscaped(title) + "</title>\n";
  Backgrounds(screen, svg);
  Glyphs(screen, svg);
  svg += "</svg>\n";
  return svg;
}

}  // namespace nimbrel::pictures
