#include "terminal/cursor_moves.h"

#include <initializer_list>

namespace nimbrel {
namespace {

// A single-byte move repeated is shorter than its escape sequence up to here.
constexpr int kMostRepeated = 3;

std::string Sequence(int parameter, char final_byte) {
  if (parameter == 1) return std::string("\x1b[") + final_byte;
  return "\x1b[" + std::to_string(parameter) + final_byte;
}

// CUP, its defaults left out: "\x1b[H" is row 1, column 1, "\x1b[;5H" row 1.
std::string Absolute(int row, int column) {
  const std::string row_part = row == 1 ? "" : std::to_string(row);
  if (column == 1) return "\x1b[" + row_part + 'H';
  return "\x1b[" + row_part + ';' + std::to_string(column) + 'H';
}

std::string Shortest(std::initializer_list<std::string> candidates) {
  const std::string* best = candidates.begin();
  for (const std::string& candidate : candidates) {
    if (candidate.size() < best->size()) best = &candidate;
  }
  return *best;
}

// To `column` from wherever the cursor is on its row, past its end too.
std::string ToColumn(int column) {
  if (column == 1) return "\r";
  return Shortest({"\r" + Sequence(column - 1, 'C'), Sequence(column, 'G')});
}

// Along a row from a column the cursor surely stands in.
std::string Along(int from_column, int to_column) {
  if (to_column == from_column) return {};
  if (to_column > from_column) return Sequence(to_column - from_column, 'C');
  const int back = from_column - to_column;
  if (back <= kMostRepeated) return std::string(static_cast<std::size_t>(back), '\b');
  return Sequence(back, 'D');
}

// Up or down to `to_row`, the column kept. A line feed below row 25 is never
// sent, so the screen never scrolls.
std::string ToRow(int from_row, int to_row) {
  if (to_row == from_row) return {};
  if (to_row < from_row) return Shortest({Sequence(from_row - to_row, 'A'), Sequence(to_row, 'd')});
  const int down = to_row - from_row;
  std::string steps = Shortest({Sequence(down, 'B'), Sequence(to_row, 'd')});
  if (down <= kMostRepeated)
    steps = Shortest({std::string(static_cast<std::size_t>(down), '\n'), steps});
  return steps;
}

}  // namespace

std::string CursorMove(std::optional<CursorPlace> from, int row, int column) {
  std::string best = Absolute(row, column);
  if (!from) return best;
  if (!from->past_end && from->row == row && from->column == column) return {};
  auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  // A carriage return or an absolute column is sure from anywhere on the
  // row, past its end too; the row is changed from the column it gave.
  consider(ToColumn(column) + ToRow(from->row, row));
  if (!from->past_end) consider(ToRow(from->row, row) + Along(from->column, column));
  return best;
}

}  // namespace nimbrel
