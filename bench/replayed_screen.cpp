/*
 * Feeds bytes to a libvterm terminal and compares its cells with a model screen. Write may be
 * called many times, as the emulator keeps its state between calls; Mismatch only reads that state
 * and stops at the first cell that differs.
 */
#include "bench/replayed_screen.h"

#include <vterm.h>

#include "console/cp437.h"

namespace nimbrel::bench {
namespace {

// A cell colour in the screen's numbering, from the terminal's colour index.
int ProgramColor(const VTermColor& color) {
  if (!VTERM_COLOR_IS_INDEXED(&color) || color.indexed.idx > 15) return -1;
  constexpr int kProgramColorOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // Red and blue swap places between the two numberings, and the 8 for bright is kept: terminal
  // colour 9, bright red, becomes 8 + 4 = 12.
  return (color.indexed.idx & 8) + kProgramColorOf[color.indexed.idx & 7];
}

}  // namespace

ReplayedScreen::ReplayedScreen() : vterm_(vterm_new(kRows, kColumns)) {
  // Without UTF-8 mode each byte of a multi-byte glyph would be taken by itself.
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

ReplayedScreen::~ReplayedScreen() {
  vterm_free(vterm_);
}

void ReplayedScreen::Write(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
}

std::string ReplayedScreen::Mismatch(const Screen& model) const {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      VTermScreenCell cell{};
      // The emulator counts rows and columns from 0, the model from 1.
      vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
      // A cell never written holds 0, which looks the same as a space.
      const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
      const Cell& expected = model.at(row, column);
      const char32_t glyph = Cp437ToUnicode(expected.ch);
      const bool blank = glyph == U' ';
      if (shown != glyph || ProgramColor(cell.bg) != expected.bg ||
          (!blank && ProgramColor(cell.fg) != expected.fg)) {
        return "row " + std::to_string(row) + ", column " + std::to_string(column) + " differs";
      }
    }
  }
  return {};
}

}  // namespace nimbrel::bench
