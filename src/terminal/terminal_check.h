// Whether the terminal the program was started on can show its screen, and
// with which glyphs.
#pragma once

#include <string>
#include <string_view>

#include "terminal/frame_writer.h"

namespace nimbrel {

// Empty when a full-screen colour terminal is at hand; otherwise a one-line
// reason. `term` is the terminal type the environment names (null: none).
std::string WhyTerminalUnusable(bool input_is_terminal, bool output_is_terminal, const char* term);

// UTF-8 glyphs when the locale's character set is UTF-8, ASCII look-alikes
// otherwise. `codeset` is the name the locale gives its character set.
GlyphSet GlyphsForCodeset(std::string_view codeset);

// How frames are written for the terminal type `term` shown in `glyphs`:
// blanks are erased only on the families of terminals known to erase in the
// background colour (xterm and its kin, tmux, the Linux console), and never
// with the ASCII look-alikes. Rows are taken to end at the screen's edge;
// the host says otherwise for a wider window.
TerminalTraits TraitsFor(std::string_view term, GlyphSet glyphs);

}  // namespace nimbrel
