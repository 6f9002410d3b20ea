/*
 * Turns screen cells into strings that tests can compare: text goes through Utf8(), colours
 * through one shared helper that writes a digit for each column, blanks included.
 */
#include "support/screen_text.h"

#include "console/cp437.h"
#include "console/text_encoders.h"

namespace nimbrel::testing {

namespace {

std::string Colours(const Screen& screen, int row, bool foreground) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int column = 1; column <= kColumns; ++column) {
    const Cell& cell = screen.at(row, column);
    // The mask keeps the index within the 16 digits; colour 12 gives C.
    out += kHex[(foreground ? cell.fg : cell.bg) & 15];
  }
  return out;
}

}  // namespace

std::string Utf8(std::string_view cp437) {
  std::string out;
  AppendCp437AsUtf8(cp437, out);
  return out;
}

std::string Row(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  // A row of blanks becomes empty, as npos + 1 is 0.
  text.erase(text.find_last_not_of(' ') + 1);
  return Utf8(text);
}

std::string ScreenText(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    // Newlines go between rows only, so the last row has none after it.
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
