#include "terminal/cursor_moves.h"

#include <array>
#include <charconv>

namespace nimbrel {
namespace {

// A single-byte move repeated is shorter than its escape sequence up to here.
constexpr int kMostRepeated = 3;

int DigitCount(int number) {
  return number < 10 ? 1 : number < 100 ? 2 : 3;
}

// One part of a move: a control byte sent `parameter` times, or an escape
// sequence with its parameter, a parameter of 1 left out. A repeated part
// sent no times is nothing.
struct Step {
  char final_byte = 0;
  int parameter = 0;
  bool repeated = true;

  int size() const {
    if (repeated) return parameter;
    return parameter == 1 ? 3 : 3 + DigitCount(parameter);
  }
  void AppendTo(std::string& out) const {
    if (repeated) {
      out.append(static_cast<std::size_t>(parameter), final_byte);
      return;
    }
    out += "\x1b[";
    if (parameter != 1) AppendParameter(parameter, out);
    out += final_byte;
  }
};

Step Sequence(int parameter, char final_byte) {
  return {final_byte, parameter, false};
}
Step Repeated(int times, char byte) {
  return {byte, times, true};
}
constexpr Step kNothing{};

// The first of two steps that is no longer than the other.
Step Shorter(Step a, Step b) {
  return b.size() < a.size() ? b : a;
}

// A move made of steps one after the other.
struct Steps {
  std::array<Step, 3> steps;
  int size() const { return steps[0].size() + steps[1].size() + steps[2].size(); }
  void AppendTo(std::string& out) const {
    for (const Step& step : steps) step.AppendTo(out);
  }
};

// CUP, its defaults left out: "\x1b[H" is row 1, column 1, "\x1b[;5H" row 1.
int AbsoluteSize(int row, int column) {
  const int row_part = row == 1 ? 0 : DigitCount(row);
  return column == 1 ? 3 + row_part : 4 + row_part + DigitCount(column);
}
void AppendAbsolute(int row, int column, std::string& out) {
  out += "\x1b[";
  if (row != 1) AppendParameter(row, out);
  if (column != 1) {
    out += ';';
    AppendParameter(column, out);
  }
  out += 'H';
}

// To `column` from wherever the cursor is on its row, past its end too:
// a carriage return and a step right, or an absolute column.
std::array<Step, 2> ToColumn(int column) {
  if (column == 1) return {Repeated(1, '\r'), kNothing};
  const Step absolute = Sequence(column, 'G');
  const Step stepped = Sequence(column - 1, 'C');
  if (absolute.size() < 1 + stepped.size()) return {absolute, kNothing};
  return {Repeated(1, '\r'), stepped};
}

// Along a row from a column the cursor surely stands in.
Step Along(int from_column, int to_column) {
  if (to_column == from_column) return kNothing;
  if (to_column > from_column) return Sequence(to_column - from_column, 'C');
  const int back = from_column - to_column;
  if (back <= kMostRepeated) return Repeated(back, '\b');
  return Sequence(back, 'D');
}

// Up or down to `to_row`, the column kept. A line feed below row 25 is never
// sent, so the screen never scrolls.
Step ToRow(int from_row, int to_row) {
  if (to_row == from_row) return kNothing;
  if (to_row < from_row) return Shorter(Sequence(from_row - to_row, 'A'), Sequence(to_row, 'd'));
  const int down = to_row - from_row;
  const Step steps = Shorter(Sequence(down, 'B'), Sequence(to_row, 'd'));
  if (down <= kMostRepeated) return Shorter(Repeated(down, '\n'), steps);
  return steps;
}

}  // namespace

void AppendParameter(int number, std::string& out) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

void AppendCursorMove(std::optional<CursorPlace> from, int row, int column, std::string& out) {
  if (!from) return AppendAbsolute(row, column, out);
  if (!from->past_end && from->row == row && from->column == column) return;
  // A carriage return or an absolute column is sure from anywhere on the
  // row, past its end too; the row is changed from the column it gave.
  const std::array<Step, 2> to_column = ToColumn(column);
  const Step to_row = ToRow(from->row, row);
  std::optional<Steps> best;
  int best_size = AbsoluteSize(row, column);
  const auto consider = [&](const Steps& candidate) {
    if (candidate.size() >= best_size) return;
    best = candidate;
    best_size = candidate.size();
  };
  consider({{to_column[0], to_column[1], to_row}});
  if (!from->past_end) consider({{to_row, Along(from->column, column), kNothing}});
  if (best) return best->AppendTo(out);
  AppendAbsolute(row, column, out);
}

}  // namespace nimbrel
