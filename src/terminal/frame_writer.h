// The bytes that bring a terminal from the frame it shows to the next one.
// Pure functions of the screen model: the terminal host only writes them.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"
#include "terminal/cursor_moves.h"

namespace nimbrel {

// How code-page-437 cells are shown: as their UTF-8 glyphs, or as ASCII
// look-alikes where the terminal's character set is not UTF-8.
enum class GlyphSet { kUtf8, kAsciiLookAlikes };

// What the frame writer may count on from the terminal it writes to.
struct TerminalTraits {
  GlyphSet glyphs = GlyphSet::kUtf8;
  // Erased cells take the background colour in force (terminfo's `bce`), so
  // blanks may be erased rather than written.
  bool erases_in_background = false;
  // The window is exactly 80 columns wide: erasing to the end of a row
  // erases nothing beside the screen.
  bool rows_end_at_screen_edge = false;
};

// What a terminal shows after a frame was written to it.
struct ShownFrame {
  Screen screen;
  bool cursor_visible = false;
  // Where the terminal's cursor stands and the colours in force there: the
  // model's while the cursor is shown; while it is hidden, wherever the last
  // cell written left them, for the next write to start from.
  CursorPlace cursor{1, 1};
  Colors pen;
};

// The terminal showing `screen` with its cursor and colours where the
// model has them.
ShownFrame SettledOn(const Screen& screen, bool cursor_visible);

// A frame's bytes, and what the terminal shows once they are written.
struct Frame {
  std::string bytes;
  ShownFrame shows;
};

// The bytes that turn `shown` into `screen`: the cells of rows 1-24 that
// look different, each row at the least cost found among writing its cells,
// rewriting short runs of unchanged ones rather than moving over them and,
// where the terminal erases in the background colour, erasing runs of
// blanks; colour codes only where the colours change. Where the terminal
// erases in the background colour and rows 1-24, or a band of them, show the
// shown rows moved up, those rows are first scrolled inside a scroll region
// of just them, when that makes the frame cheaper. Cells written in more
// than one place go out as one synchronized update with the cursor hidden
// while painting; a single run of cells is sent bare. The cursor is put where
// the model's cursor is, with the model's colours in force, only when it
// ends shown (`cursor_visible`): a hidden cursor stays where the last write
// left it. Without a shown frame, rows 1-24 are painted in full. Row 25 is
// never written or erased, and the border colour has no place on a terminal.
// Empty when nothing differs.
Frame RenderFrame(const Screen& screen, bool cursor_visible, const ShownFrame* shown,
                  const TerminalTraits& traits);

// The bytes that take the terminal's cursor from where `shown` left it to
// where its model has it, with the model's colours in force: for handing
// the terminal back after frames that left the cursor hidden.
std::string RenderCursorReturn(const ShownFrame& shown);

// Shown in place of the screen while the terminal is smaller than 80x25.
inline constexpr std::string_view kTooSmallNotice =
    "Nimbrel needs a terminal of at least 80 columns by 25 rows";

// Blanks the top rows of a window `columns` by `rows` (never its 25th row)
// and puts the too-small notice on its first row, the window's own size
// after it ("this window is 70 by 20"). Each line is cut to the window's
// width and only the rows the window has are written, so nothing scrolls.
std::string RenderTooSmallNotice(int columns, int rows);

// Blanks, in the terminal's plain colours, what a window `columns` by `rows`
// shows outside the 80x25 screen: the columns right of 80 on rows 1-25 and
// the rows below 25. Empty for a window of exactly the screen's size.
std::string RenderOutsideScreen(int columns, int rows);

// Left behind after an interruption or a crash: plain colours and the cursor
// shown on a fresh line, so the shell's prompt is clean.
inline constexpr std::string_view kInterruptedReset = "\x1b[?2026l\x1b[0m\x1b[?25h\r\n";
// Left behind at a normal end: the last frame and its colours stay.
inline constexpr std::string_view kShowCursor = "\x1b[?25h";

}  // namespace nimbrel
