/*
 * Keeps a grid of cells and a cursor, and places text by flow rules. PrintItem and TabTo write
 * through PutChar, and NextRow is the one way down to a new row, scrolling from row 24. A filled
 * column 80 sets pending_wrap_ instead of moving at once, so PutChar, PrintItem and TabTo test
 * that flag before they write.
 */
#include "console/screen.h"

#include <algorithm>

namespace nimbrel {

Screen::Screen() {
  Clear();
}

void Screen::Clear() {
  const Cell blank{' ', colors_.fg, colors_.bg};
  for (int r = 0; r < kTextRows; ++r) cells_[r].fill(blank);
  MoveCursor(1, 1);
}

void Screen::MoveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  pending_wrap_ = false;
}

void Screen::SetCursor(int row, int column, bool pending_wrap) {
  MoveCursor(row, column);
  pending_wrap_ = pending_wrap;
}

void Screen::PutChar(std::uint8_t ch) {
  if (pending_wrap_) NextRow();
  cells_[row_ - 1][column_ - 1] = Cell{ch, colors_.fg, colors_.bg};
  if (column_ == kColumns) {
    pending_wrap_ = true;
  } else {
    ++column_;
  }
}

void Screen::PrintItem(std::string_view cp437) {
  // At column 71 the room is 10, so an 11-character item starts on the next row; an empty item
  // fits even a room of 0 and moves nothing.
  const int room = pending_wrap_ ? 0 : kColumns - column_ + 1;
  const bool started_row = pending_wrap_ || column_ != 1;
  if (started_row && static_cast<int>(cp437.size()) > room) NextRow();
  for (char c : cp437) PutChar(static_cast<std::uint8_t>(c));
}

void Screen::NewLine() {
  NextRow();
}

void Screen::TabTo(int column) {
  column = std::clamp(column, 1, kColumns);
  // The blanks stop one column short of the target, at 79 at most, so they never leave a wrap
  // pending.
  if (pending_wrap_ || column_ > column) NextRow();
  while (column_ < column) PutChar(' ');
}

std::string Screen::RowText(int row) const {
  const auto& cells = cells_[row - 1];
  std::string text(cells.size(), ' ');
  std::transform(cells.begin(), cells.end(), text.begin(),
                 [](const Cell& cell) { return static_cast<char>(cell.ch); });
  return text;
}

void Screen::NextRow() {
  pending_wrap_ = false;
  column_ = 1;
  if (row_ >= kTextRows) {
    ScrollUp();
  } else {
    ++row_;
  }
}

void Screen::ScrollUp() {
  std::copy(cells_.begin() + 1, cells_.begin() + kTextRows, cells_.begin());
  cells_[kTextRows - 1].fill(Cell{' ', colors_.fg, colors_.bg});
  row_ = kTextRows;
  ++scroll_count_;
}

}  // namespace nimbrel
