// The bytes that bring a terminal from the frame it shows to the next one.
// Pure functions of the screen model: the terminal host only writes them.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace nimbrel {

// How code-page-437 cells are shown: as their UTF-8 glyphs, or as ASCII
// look-alikes where the terminal's character set is not UTF-8.
enum class GlyphSet { kUtf8, kAsciiLookAlikes };

// What a terminal shows after a frame was written to it.
struct ShownFrame {
  Screen screen;
  bool cursor_visible = false;
};

// The bytes that turn `shown` into `screen`: the cells of rows 1-24 that
// differ, colour codes only where the colours change, then the cursor put
// where the model's cursor is and the model's current colours left in force.
// Cells written in more than one place go out as one synchronized update with
// the cursor hidden while painting; a single run of cells is sent bare. The
// cursor ends shown only when `cursor_visible`. Without a shown frame, rows
// 1-24 are painted in full. Row 25 is never written, and the border colour
// has no place on a terminal. Empty when nothing differs.
std::string RenderFrame(const Screen& screen, bool cursor_visible, const ShownFrame* shown,
                        GlyphSet glyphs);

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
