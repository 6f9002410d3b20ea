// The bytes that move a terminal's cursor: the shortest of the ways every
// ANSI terminal reads the same, wider ones included.
#pragma once

#include <optional>
#include <string>

namespace nimbrel {

// Where the terminal's cursor stands. Right after a character was written
// into column 80 it is `past_end`: waiting there to wrap, or in column 81 of
// a wider terminal, so that only a carriage return or an absolute column
// places it surely.
struct CursorPlace {
  int row;
  int column;
  bool past_end = false;
  friend bool operator==(const CursorPlace&, const CursorPlace&) = default;
};

// Appends `number` in decimal, as an escape sequence's parameter.
void AppendParameter(int number, std::string& out);

// Appends to `out` the bytes that take the cursor from `from` (none: where
// it is is not known) to `row`, `column`, never beyond row 25, so nothing
// scrolls: the shortest of carriage return, line feeds, backspaces, relative
// steps, an absolute column (CHA) or row (VPA), and an absolute place (CUP),
// each with its defaults left out. Nothing when it is there already.
void AppendCursorMove(std::optional<CursorPlace> from, int row, int column, std::string& out);

}  // namespace nimbrel
