#include "terminal/frame_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "terminal/cell_painter.h"

namespace nimbrel {
namespace {

constexpr std::string_view kBeginSynchronized = "\x1b[?2026h";
constexpr std::string_view kEndSynchronized = "\x1b[?2026l";
constexpr std::string_view kHideCursor = "\x1b[?25l";

// Where the model's cursor is shown: a pending wrap waits at column 80.
CursorPlace CursorOf(const Screen& screen) {
  return {std::clamp(screen.row(), 1, kRows), std::clamp(screen.column(), 1, kColumns)};
}

bool IsBlank(const Cell& cell) {
  return cell.ch == ' ';
}

// A blank shows no foreground: blanks on the same background look alike.
bool LooksAlike(const Cell& a, const Cell& b) {
  return a == b || (IsBlank(a) && IsBlank(b) && a.bg == b.bg);
}

// Rows of the same bytes are found at once; others look alike where they
// differ only in blanks' foregrounds.
bool SameRow(const Screen& a, int row_a, const Screen& b, int row_b) {
  static_assert(sizeof(Cell) == 3, "a row's cells lie together, byte after byte");
  if (std::memcmp(&a.at(row_a, 1), &b.at(row_b, 1), sizeof(Cell) * kColumns) == 0) return true;
  for (int column = 1; column <= kColumns; ++column) {
    if (!LooksAlike(a.at(row_a, column), b.at(row_b, column))) return false;
  }
  return true;
}

bool SameText(const Screen& a, const Screen& b) {
  for (int row = 1; row <= kTextRows; ++row) {
    if (!SameRow(a, row, b, row)) return false;
  }
  return true;
}

// Unchanged cells between cells being written are written again, rather
// than moved over, only when they are at most this many: the longest move
// within the screen ("\x1b[24;80H") costs no more.
constexpr int kLongestRewrite = 8;

// One row to paint: the cells it is to show, and which of them the terminal
// does not show yet. Columns count from 1.
struct Row {
  const Screen& screen;
  int number;
  std::array<bool, kColumns + 1> needed{};

  const Cell& at(int column) const { return screen.at(number, column); }
  // The first column from `from` to `to` to be painted; 0: none.
  int NextNeeded(int from, int to) const {
    for (int column = from; column <= to; ++column) {
      if (needed[column]) return column;
    }
    return 0;
  }
  bool NeedsAny() const { return NextNeeded(1, kColumns) != 0; }
  // Whether `column` is to show a blank on the same background as `blank`.
  bool BlankLike(int column, const Cell& blank) const {
    return IsBlank(at(column)) && at(column).bg == blank.bg;
  }
};

CellPainter Cheaper(CellPainter a, CellPainter b) {
  return b.size() < a.size() ? std::move(b) : std::move(a);
}

// Ready to paint `column`: the cursor there, in the colours of its cell.
void ReadyFor(CellPainter& painter, const Row& row, int column) {
  if (column == 0) return;
  painter.MoveTo(row.number, column);
  painter.UsePen(painter.PenFor(row.at(column)));
}

// The cells between `from` and `to` written again, each with its own glyph
// and colours, so the terminal shows them as it did.
void Rewrite(CellPainter& painter, const Row& row, int from, int to) {
  for (int column = from; column <= to; ++column) painter.Write(row.number, column, row.at(column));
}

// Paints one way and the other from where `painter` stands, each up to the
// point where it stands ready for `next`, and keeps the cheaper (the first
// on a tie).
template <typename OneWay, typename OtherWay>
void PaintCheaper(CellPainter& painter, const Row& row, int next, OneWay one_way,
                  OtherWay other_way) {
  CellPainter one = painter.Fork();
  one_way(one);
  ReadyFor(one, row, next);
  CellPainter other = painter.Fork();
  other_way(other);
  ReadyFor(other, row, next);
  painter.Adopt(Cheaper(std::move(one), std::move(other)));
}

// Paints the needed cells from `from` to `to`, left to right. After each
// written cell, the unchanged ones before the next needed cell are moved over
// or written again, whichever is cheaper; with `may_erase`, a run of blanks
// is erased or written, whichever is cheaper. Each choice is weighed up to
// the point where both ways stand ready for the next needed cell.
void PaintSpan(CellPainter& painter, const Row& row, int from, int to, bool may_erase) {
  int column = row.NextNeeded(from, to);
  while (column != 0) {
    const Cell& cell = row.at(column);
    if (may_erase && IsBlank(cell)) {
      int last = column;
      for (int at = column; at <= to && row.BlankLike(at, cell); ++at) {
        if (row.needed[at]) last = at;
      }
      const int next = row.NextNeeded(last + 1, to);
      PaintCheaper(
          painter, row, next,
          [&](CellPainter& written) { PaintSpan(written, row, column, last, false); },
          [&](CellPainter& erased) {
            erased.Erase(row.number, column, last - column + 1, cell.bg);
          });
      column = next;
      continue;
    }
    painter.Write(row.number, column, cell);
    const int next = row.NextNeeded(column + 1, to);
    if (next > column + 1 && next - column - 1 <= kLongestRewrite) {
      PaintCheaper(
          painter, row, next, [](CellPainter&) {},
          [&](CellPainter& rewritten) { Rewrite(rewritten, row, column + 1, next - 1); });
    }
    column = next;
  }
}

// Whether erasing the rest of the row from `column` is worth trying: a run
// of blanks on one background begins there, and the terminal does not show
// all of them yet.
bool StartsRowEndErase(const Row& row, int column) {
  const Cell& blank = row.at(column);
  if (!IsBlank(blank) || (column > 1 && row.BlankLike(column - 1, blank))) return false;
  for (int at = column; at <= kColumns && row.BlankLike(at, blank); ++at) {
    if (row.needed[at]) return true;
  }
  return false;
}

// The row with the rest of it erased from `column`, and what it is to show
// after that painted over.
CellPainter PaintRowErasedFrom(const CellPainter& painter, const Row& row, int column) {
  const Cell& blank = row.at(column);
  CellPainter erased = painter.Fork();
  PaintSpan(erased, row, 1, column - 1, true);
  erased.Erase(row.number, column, 0, blank.bg);
  Row rest = row;
  for (int at = column; at <= kColumns; ++at) rest.needed[at] = !row.BlankLike(at, blank);
  PaintSpan(erased, rest, column + 1, kColumns, true);
  return erased;
}

// The row painted at the least cost found: cell by cell, or, where rows may
// be erased to their end, with the rest of the row erased from the first or
// the last place where its blanks begin (old text under new, or a line of
// text and blanks after it) and what it shows after that painted over.
CellPainter PaintRow(const CellPainter& painter, const Row& row, const TerminalTraits& traits) {
  const bool may_erase = traits.erases_in_background;
  CellPainter best = painter.Fork();
  PaintSpan(best, row, 1, kColumns, may_erase);
  if (!may_erase || !traits.rows_end_at_screen_edge) return best;
  int first = 0;
  int last = 0;
  for (int column = 1; column <= kColumns; ++column) {
    if (!StartsRowEndErase(row, column)) continue;
    if (first == 0) first = column;
    last = column;
  }
  if (first != 0) best = Cheaper(std::move(best), PaintRowErasedFrom(painter, row, first));
  if (last != first) best = Cheaper(std::move(best), PaintRowErasedFrom(painter, row, last));
  return best;
}

// What the terminal shows on rows 1-24 before a frame is painted: the shown
// frame's rows, or, after a scroll, the shown rows moved up and blanks below.
struct TerminalRows {
  const Screen* screen = nullptr;         // none: nothing is known
  std::array<int, kTextRows + 1> from{};  // the shown row on each row; 0: a blank
  Cell blank;

  explicit TerminalRows(const Screen* shown) : screen(shown) {
    for (int row = 1; row <= kTextRows; ++row) from[row] = row;
  }
  const Cell& at(int row, int column) const {
    return from[row] == 0 ? blank : screen->at(from[row], column);
  }
  // Whether `row` of the terminal surely looks as `row` of `next` does.
  bool Shows(const Screen& next, int row) const {
    return screen && from[row] != 0 && SameRow(next, row, *screen, from[row]);
  }
  // Whether `row` shows the same cells here as in `other`.
  bool SameOn(const TerminalRows& other, int row) const {
    return screen == other.screen && from[row] == other.from[row] &&
           (from[row] != 0 || blank == other.blank);
  }
};

Row RowToPaint(const Screen& screen, const TerminalRows& terminal, int number) {
  Row row{screen, number};
  for (int column = 1; column <= kColumns; ++column) {
    row.needed[column] =
        !terminal.screen || !LooksAlike(terminal.at(number, column), row.at(column));
  }
  return row;
}

// Rows `top` to `bottom` of the terminal scrolled up by `count`.
struct Scroll {
  int top = 0;
  int bottom = 0;
  int count = 0;
};

// The scroll that brings the most rows of `screen` that differ from the
// shown ones into place: the longest run of rows that are shown rows moved
// up by one same count, the first found of the fewest rows moved on a tie.
// None (count 0) where no row would be brought. Only a run that holds a row
// that differs can bring one, so the runs are looked for from those rows
// alone: a frame that changes a cell or two costs a few row comparisons.
Scroll BestScroll(const Screen& screen, const Screen& shown) {
  std::array<bool, kTextRows + 1> differs{};
  for (int row = 1; row <= kTextRows; ++row) differs[row] = !SameRow(screen, row, shown, row);
  Scroll best;
  int best_gain = 0;
  for (int count = 1; count < kTextRows; ++count) {
    const auto moved = [&](int row) {
      return row >= 1 && row <= kTextRows - count && SameRow(screen, row, shown, row + count);
    };
    for (int row = 1; row <= kTextRows - count; ++row) {
      if (!differs[row] || !moved(row)) continue;
      // The rows above it in the run differ in nothing, or the run would
      // have been found from one of them.
      int start = row;
      while (moved(start - 1)) --start;
      int gain = 0;
      for (; moved(row); ++row) gain += differs[row] ? 1 : 0;
      if (gain > best_gain) {
        best_gain = gain;
        best = {start, row - 1 + count, count};
      }
    }
  }
  return best;
}

// Rows 1-24 painted over what the terminal shows, and where the painting
// stood before each row (after the last, as before a 25th).
struct PaintedRows {
  CellPainter painter;
  TerminalRows terminal;
  std::array<CellPainter::Mark, kTextRows + 2> before{};
};

// Paints the rows of `screen` that differ from what the terminal shows, or
// stops once the painting holds `limit` bytes: what is written is never
// taken back, so a painting that long can no longer be the cheaper one.
// A row that `earlier` painted over the same cells, standing as this
// painting stands, is painted as it was: its bytes are taken from there.
void PaintRows(PaintedRows& painting, const Screen& screen, const TerminalTraits& traits,
               const PaintedRows* earlier = nullptr,
               std::size_t limit = std::numeric_limits<std::size_t>::max()) {
  CellPainter& painter = painting.painter;
  const TerminalRows& terminal = painting.terminal;
  int number = 1;
  for (; number <= kTextRows && painter.size() < limit; ++number) {
    painting.before[number] = painter.mark();
    if (terminal.Shows(screen, number)) continue;
    if (earlier && terminal.SameOn(earlier->terminal, number) &&
        painter.PaintsOnAs(earlier->before[number])) {
      painter.Repeat(earlier->painter, earlier->before[number], earlier->before[number + 1]);
      continue;
    }
    const Row row = RowToPaint(screen, terminal, number);
    if (row.NeedsAny()) painter.Adopt(PaintRow(painter, row, traits));
  }
  painting.before[number] = painter.mark();
}

// The rows painted after `scroll`: the region scrolled in the background of
// the first row it brings in, which the terminal fills it with. Painting
// stops once it holds as many bytes as `direct`, the rows painted without
// the scroll, and takes the bytes of rows outside the region from there
// where it comes to stand as that did.
CellPainter PaintScrolled(const CellPainter& painter, const Screen& screen, const Screen& shown,
                          const Scroll& scroll, const TerminalTraits& traits,
                          const PaintedRows& direct) {
  PaintedRows scrolled{painter.Fork(), TerminalRows(&shown)};
  TerminalRows& terminal = scrolled.terminal;
  terminal.blank.bg = screen.at(scroll.bottom - scroll.count + 1, 1).bg;
  for (int row = scroll.top; row <= scroll.bottom; ++row) {
    terminal.from[row] = row + scroll.count <= scroll.bottom ? row + scroll.count : 0;
  }
  scrolled.painter.ScrollUp(scroll.top, scroll.bottom, scroll.count, terminal.blank.bg);
  PaintRows(scrolled, screen, traits, &direct, direct.painter.size());
  return std::move(scrolled.painter);
}

// What a frame is wrapped in. A frame that paints in more than one place is
// sent as one synchronized update with the cursor hidden, so the terminal
// never shows it half painted or the cursor wandering over it. A single run
// of cells, such as a typed character, is drawn as the terminal draws any
// text, and the cursor is only hidden or shown when that changes.
std::string Wrapped(std::string body, bool many_places, std::optional<bool> was_visible,
                    bool cursor_visible) {
  const bool hide_while_painting = many_places && was_visible != false;
  std::string out;
  if (many_places) out += kBeginSynchronized;
  if (hide_while_painting || (was_visible != false && !cursor_visible)) out += kHideCursor;
  out += body;
  if (cursor_visible && (hide_while_painting || was_visible != true)) out += kShowCursor;
  if (many_places) out += kEndSynchronized;
  return out;
}

// The too-small notice's lines, both on one in a window of a single row.
// Each is cut to the window's width when written: a line that fills the row
// leaves the cursor in its last column, so nothing wraps or scrolls.
std::vector<std::string> TooSmallNoticeLines(int columns, int rows) {
  const std::string size =
      "this window is " + std::to_string(columns) + " by " + std::to_string(rows);
  if (rows < 2) return {std::string(kTooSmallNotice) + ", " + size};
  return {std::string(kTooSmallNotice) + ",", size};
}

}  // namespace

ShownFrame SettledOn(const Screen& screen, bool cursor_visible) {
  return {screen, cursor_visible, CursorOf(screen), screen.colors()};
}

Frame RenderFrame(const Screen& screen, bool cursor_visible, const ShownFrame* shown,
                  const TerminalTraits& traits) {
  const bool settled = !cursor_visible || (shown && shown->cursor == CursorOf(screen) &&
                                           shown->pen == screen.colors());
  if (shown && shown->cursor_visible == cursor_visible && settled &&
      SameText(shown->screen, screen)) {
    return {{}, ShownFrame{screen, cursor_visible, shown->cursor, shown->pen}};
  }
  CellPainter painter(traits.glyphs, shown ? std::optional(shown->cursor) : std::nullopt,
                      shown ? std::optional(shown->pen) : std::nullopt);
  PaintedRows direct{painter.Fork(), TerminalRows(shown ? &shown->screen : nullptr)};
  PaintRows(direct, screen, traits);
  // Scrolling fills the rows it brings in, so it is tried only where the
  // terminal fills them in the background colour, and kept where cheaper:
  // it is painted only as far as it can still be.
  if (shown && traits.erases_in_background && traits.glyphs == GlyphSet::kUtf8) {
    const Scroll scroll = BestScroll(screen, shown->screen);
    if (scroll.count != 0) {
      CellPainter scrolled = PaintScrolled(painter, screen, shown->screen, scroll, traits, direct);
      direct.painter = Cheaper(std::move(direct.painter), std::move(scrolled));
    }
  }
  painter.Adopt(std::move(direct.painter));
  if (cursor_visible) {
    painter.MoveTo(CursorOf(screen).row, CursorOf(screen).column);
    painter.UsePen(screen.colors());
  }
  const bool many_places = !shown || painter.places() > 1;
  const ShownFrame shows{screen, cursor_visible, *painter.cursor(), *painter.pen()};
  return {Wrapped(painter.Take(), many_places,
                  shown ? std::optional(shown->cursor_visible) : std::nullopt, cursor_visible),
          shows};
}

std::string RenderCursorReturn(const ShownFrame& shown) {
  CellPainter painter(GlyphSet::kUtf8, shown.cursor, shown.pen);
  painter.MoveTo(CursorOf(shown.screen).row, CursorOf(shown.screen).column);
  painter.UsePen(shown.screen.colors());
  return painter.Take();
}

std::string RenderTooSmallNotice(int columns, int rows) {
  std::string out = std::string(kHideCursor) + "\x1b[0m";
  for (int row = 1; row <= std::min(rows, kTextRows); ++row) {
    out += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
  }
  out += "\x1b[1;1H";
  const std::vector<std::string> lines = TooSmallNoticeLines(columns, rows);
  const std::size_t shown = std::min(lines.size(), static_cast<std::size_t>(std::max(rows, 0)));
  for (std::size_t line = 0; line < shown; ++line) {
    if (line > 0) out += "\r\n";
    out += lines[line].substr(0, static_cast<std::size_t>(std::max(columns, 0)));
  }
  return out;
}

std::string RenderOutsideScreen(int columns, int rows) {
  std::string out;
  if (columns > kColumns) {
    for (int row = 1; row <= std::min(rows, kRows); ++row) {
      out += "\x1b[" + std::to_string(row) + ";" + std::to_string(kColumns + 1) + "H\x1b[K";
    }
  }
  if (rows > kRows) out += "\x1b[" + std::to_string(kRows + 1) + ";1H\x1b[J";
  if (out.empty()) return out;
  return std::string(kHideCursor) + "\x1b[0m" + out;
}

}  // namespace nimbrel
