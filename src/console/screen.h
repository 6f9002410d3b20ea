// The 80x25 colour text screen as the program sees it: cells, cursor, colours
// and the text-flow rules that decide where every printed item lands.
// It knows nothing of terminals; a host only ever shows a copy of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nimbrel {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
// Rows 1 to 24 are the text area; row 25 is never cleared, scrolled or written.
inline constexpr int kTextRows = 24;

// One screen cell: a code-page-437 byte and its colours.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;  // 0..15
  std::uint8_t bg = 0;  // 0..7
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Colors {
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  friend bool operator==(const Colors&, const Colors&) = default;
};

class Screen {
 public:
  Screen();

  // Fills rows 1-24 with blanks in the current colours; cursor to 1,1.
  void Clear();
  void SetColors(Colors colors) { colors_ = colors; }
  Colors colors() const { return colors_; }
  // Rows and columns count from 1. Clears a pending wrap.
  void MoveCursor(int row, int column);
  // Puts the cursor back exactly, pending wrap included (line editing).
  void SetCursor(int row, int column, bool pending_wrap);

  // Prints one item by the text-flow rules: an item that does not fit the
  // rest of a started row begins on the next one; longer items break at 80.
  void PrintItem(std::string_view cp437);
  // Ends the current row (a pending wrap only completes it).
  void NewLine();
  // Moves to column n of this row, or of the next when already past it,
  // writing blanks over the cells passed.
  void TabTo(int column);
  // Writes one character at the cursor in the current colours and moves one
  // column right. A character written into column 80 leaves the cursor
  // pending at the end of its row: the next character goes to column 1 of
  // the row below, and a NewLine only completes the row. Going below row 24
  // scrolls the text area up by one row; row 25 is never touched.
  void PutChar(std::uint8_t ch);

  int row() const { return row_; }
  int column() const { return column_; }
  bool pending_wrap() const { return pending_wrap_; }
  const Cell& at(int row, int column) const { return cells_[row - 1][column - 1]; }
  // Text of one row as code-page-437 bytes, 80 characters.
  std::string RowText(int row) const;
  // Bumped by every scroll of the text area; lets line editing follow its text.
  unsigned scroll_count() const { return scroll_count_; }

 private:
  void NextRow();
  void ScrollUp();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  Colors colors_{};
  int row_ = 1;
  int column_ = 1;
  bool pending_wrap_ = false;
  unsigned scroll_count_ = 0;
};

}  // namespace nimbrel
