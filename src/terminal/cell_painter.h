// Cells, erases, cursor moves and colour changes as a terminal reads them,
// each sent only when the terminal does not have it already: the painter
// keeps track of where the terminal's cursor is and which colours are in force.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/screen.h"
#include "terminal/cursor_moves.h"
#include "terminal/frame_writer.h"

namespace nimbrel {

class CellPainter {
 public:
  // `cursor` and `pen` are what the terminal has; none: not known.
  CellPainter(GlyphSet glyphs, std::optional<CursorPlace> cursor, std::optional<Colors> pen);

  // A painter in the same state with nothing written yet, for trying one way
  // of painting against another.
  CellPainter Fork() const;
  // Takes what a fork wrote after what this one did, and the state it left.
  void Adopt(CellPainter&& fork);

  // Where a painting stands: how many bytes it has written, and the state
  // that decides how it paints on from there.
  struct Mark {
    std::size_t size = 0;
    std::optional<CursorPlace> cursor;
    std::optional<Colors> pen;
    int places = 0;
    bool moved = false;
  };
  Mark mark() const { return {out_.size(), cursor_, pen_, places_, moved_}; }
  // Whether this painter paints the same cells as one that stood at `mark`
  // would: the same bytes, beginning the same number of places.
  bool PaintsOnAs(const Mark& mark) const;
  // Writes what `painting` wrote from `from` to `to`, and stands as it did
  // there, with the places it began in between.
  void Repeat(const CellPainter& painting, const Mark& from, const Mark& to);

  // Writes `cell` in its place, a blank in whatever foreground is in force.
  void Write(int row, int column, const Cell& cell);
  // Erases `count` cells from `column` on, or to the end of the row when
  // `count` is 0, in background `bg`. The cursor stays on `column`.
  void Erase(int row, int column, int count, std::uint8_t bg);
  // Scrolls rows `top` to `bottom` up by `count` inside a scroll region of
  // just those rows, the rows it brings in blank in background `bg`, then
  // gives the region back to the whole window. Rows outside stay where they
  // are; the cursor ends in the top left corner.
  void ScrollUp(int top, int bottom, int count, std::uint8_t bg);
  void MoveTo(int row, int column);
  void UsePen(Colors pen);
  // The colours `cell` is written in: a blank keeps the foreground in force.
  Colors PenFor(const Cell& cell) const;

  // Whether the terminal's cursor surely stands on `row`, `column`.
  bool At(int row, int column) const;
  std::optional<CursorPlace> cursor() const { return cursor_; }
  std::optional<Colors> pen() const { return pen_; }
  std::size_t size() const { return out_.size(); }
  // How many separate places were painted: each write or erase after a
  // cursor move begins one.
  int places() const { return places_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeginPainting(int row, int column);

  GlyphSet glyphs_;
  std::optional<CursorPlace> cursor_;
  std::optional<Colors> pen_;
  std::string out_;
  int places_ = 0;
  bool moved_ = false;  // the cursor was moved since the last cell was painted
};

}  // namespace nimbrel
