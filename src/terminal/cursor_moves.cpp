#include "terminal/cursor_moves.h"

namespace nimbrel {
namespace {

// CUP, its defaults left out: "\x1b[H" is row 1, column 1.
std::string Absolute(int row, int column) {
  if (column == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + 'H';
  return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

// CUU, CUD, CUF or CUB by `count`, a count of 1 left out.
std::string Steps(int count, char direction) {
  if (count == 1) return std::string("\x1b[") + direction;
  return "\x1b[" + std::to_string(count) + direction;
}

// Along a row from a column the cursor surely stands in.
std::string Along(int from_column, int to_column) {
  if (to_column == from_column) return {};
  if (to_column == 1) return "\r";
  if (to_column == from_column - 1) return "\b";
  return to_column > from_column ? Steps(to_column - from_column, 'C')
                                 : Steps(from_column - to_column, 'D');
}

}  // namespace

std::string CursorMove(std::optional<CursorPlace> from, int row, int column) {
  std::string best = Absolute(row, column);
  if (!from) return best;
  auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  // A carriage return is sure from anywhere on the row, past its end too; a
  // line feed after it starts the next row.
  const std::string from_first_column = column == 1 ? "" : Steps(column - 1, 'C');
  if (row == from->row) consider("\r" + from_first_column);
  if (row == from->row + 1) consider("\r\n" + from_first_column);
  if (from->past_end) return best;
  if (row == from->row) consider(Along(from->column, column));
  if (column == from->column && row != from->row) {
    consider(row > from->row ? Steps(row - from->row, 'B') : Steps(from->row - row, 'A'));
  }
  return best;
}

}  // namespace nimbrel
