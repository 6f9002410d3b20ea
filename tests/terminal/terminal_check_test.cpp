/*
 * Checks three functions that judge a terminal from values passed in, so no real terminal or
 * environment is needed. WhyTerminalUnusable answers with a reason, or an empty text when the
 * terminal will do. GlyphsForCodeset picks a glyph set from a codeset name, and TraitsFor combines
 * such a set with the terminal type.
 */
#include "terminal/terminal_check.h"

#include <gtest/gtest.h>

namespace nimbrel {
namespace {

TEST(TerminalCheck, FullScreenTerminalsAreTaken) {
  for (const char* term : {"xterm-256color", "xterm", "screen.xterm-256color", "tmux-256color",
                           "linux", "rxvt-unicode", "vt100"}) {
    EXPECT_EQ(WhyTerminalUnusable(true, true, term), "") << term;
  }
}

TEST(TerminalCheck, RefusalsGiveTheirReason) {
  struct Case {
    bool input_is_terminal;
    bool output_is_terminal;
    const char* term;
    std::string_view why;
  };
  // The order of the checks matters: with everything wrong at once, the third row still reports
  // standard input first. An unset and an empty type share one reason.
  const Case cases[] = {
      {false, true, "xterm", "standard input is not a terminal"},
      {true, false, "xterm", "standard output is not a terminal"},
      {false, false, nullptr, "standard input is not a terminal"},
      {true, true, nullptr, "the terminal type is not set (TERM)"},
      {true, true, "", "the terminal type is not set (TERM)"},
      {true, true, "dumb", "the terminal type \"dumb\" cannot show a full screen"},
      {true, true, "unknown", "the terminal type \"unknown\" cannot show a full screen"},
      {true, true, "emacs", "the terminal type \"emacs\" cannot show a full screen"},
      // Odd characters are never repeated back to the terminal.
      {true, true, "xterm\x1b[2J", "the terminal type in TERM is not a known kind"},
      {true, true, "-xterm", "the terminal type in TERM is not a known kind"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WhyTerminalUnusable(c.input_is_terminal, c.output_is_terminal, c.term), c.why)
        << (c.term ? c.term : "(none)");
  }
}

TEST(TerminalCheck, Utf8GlyphsOnlyForAUtf8Locale) {
  EXPECT_EQ(GlyphsForCodeset("UTF-8"), GlyphSet::kUtf8);
  // Case and the hyphen make no difference to the name.
  EXPECT_EQ(GlyphsForCodeset("utf8"), GlyphSet::kUtf8);
  EXPECT_EQ(GlyphsForCodeset("ANSI_X3.4-1968"), GlyphSet::kAsciiLookAlikes);
  EXPECT_EQ(GlyphsForCodeset("ISO-8859-1"), GlyphSet::kAsciiLookAlikes);
  EXPECT_EQ(GlyphsForCodeset(""), GlyphSet::kAsciiLookAlikes);
}

TEST(TerminalCheck, BlanksAreErasedOnlyOnFamiliesKnownToEraseInTheBackground) {
  for (const char* term : {"xterm", "xterm-256color", "rxvt-unicode-256color", "alacritty", "foot",
                           "tmux", "tmux-256color", "linux"}) {
    EXPECT_TRUE(TraitsFor(term, GlyphSet::kUtf8).erases_in_background) << term;
    // The same terminal loses the trait with look-alike glyphs, so both the type and the glyph set
    // decide it.
    EXPECT_FALSE(TraitsFor(term, GlyphSet::kAsciiLookAlikes).erases_in_background) << term;
  }
  // A family name must stand alone or be followed by a hyphen: xterm-256color passes above, while
  // xtermish and screen.xterm-256color do not.
  for (const char* term : {"screen", "screen-256color", "screen.xterm-256color", "vt100",
                           "xtermish", "ansi", "putty", "linuxish"}) {
    EXPECT_FALSE(TraitsFor(term, GlyphSet::kUtf8).erases_in_background) << term;
  }
  EXPECT_EQ(TraitsFor("xterm", GlyphSet::kAsciiLookAlikes).glyphs, GlyphSet::kAsciiLookAlikes);
}

}  // namespace
}  // namespace nimbrel
