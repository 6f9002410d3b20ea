// The frame writer's bytes replayed in a terminal emulator: for random runs
// of screens, the first painted in full and then the change to each next one
// leave the emulator showing that screen, cell for cell, with the cursor and
// the colours in force where the frame says it left them (the model's, where
// the cursor is shown). Row 25 is never touched. It is run for a terminal
// that erases in the background colour and for one that never erases. The
// emulator erases in the background colour in force, as the first does.
#include <gtest/gtest.h>
#include <vterm.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "terminal/frame_writer.h"

namespace nimbrel {
namespace {

using Random = std::mt19937;

int Uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution(low, high)(random);
}

// Cell colours in the screen's numbering, from the terminal's colour index.
int ProgramColor(const VTermColor& color) {
  if (!VTERM_COLOR_IS_INDEXED(&color) || color.indexed.idx > 15) return -1;
  constexpr int kProgramColorOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return (color.indexed.idx & 8) + kProgramColorOf[color.indexed.idx & 7];
}

Colors RandomColors(Random& random) {
  return {static_cast<std::uint8_t>(Uniform(random, 0, 15)),
          static_cast<std::uint8_t>(Uniform(random, 0, 7))};
}

// A run of cells on one row, often to its end: text of any bytes, or blanks
// on a new background or on the one there, differing from what is there only
// in a foreground no one sees.
void PutRun(Screen& screen, Random& random) {
  const int row = Uniform(random, 1, kTextRows);
  const int column = Uniform(random, 1, kColumns);
  const int rest = kColumns - column + 1;
  const int length = Uniform(random, 0, 2) == 0 ? rest : Uniform(random, 1, rest);
  const bool blanks = Uniform(random, 0, 2) == 0;
  Colors colors = RandomColors(random);
  if (blanks && Uniform(random, 0, 1) == 0) colors.bg = screen.at(row, column).bg;
  screen.SetColors(colors);
  for (int i = 0; i < length; ++i) {
    screen.MoveCursor(row, column + i);
    const int byte = blanks || Uniform(random, 0, 4) == 0 ? ' ' : Uniform(random, 0, 255);
    screen.PutChar(static_cast<std::uint8_t>(byte));
  }
}

// The screen after a few of the changes screens make: a clear, runs of
// cells, a scroll of the text area; then a cursor and colours of its own.
Screen Changed(Screen screen, Random& random) {
  if (Uniform(random, 0, 9) == 0) {
    screen.SetColors(RandomColors(random));
    screen.Clear();
  }
  const int runs = Uniform(random, 0, 3) == 0 ? Uniform(random, 0, 60) : Uniform(random, 0, 4);
  for (int i = 0; i < runs; ++i) PutRun(screen, random);
  if (Uniform(random, 0, 7) == 0) {
    screen.SetColors(RandomColors(random));
    screen.MoveCursor(kTextRows, 1);
    screen.NewLine();
  }
  const bool pending = Uniform(random, 0, 5) == 0;
  screen.SetCursor(Uniform(random, 1, kTextRows), pending ? kColumns : Uniform(random, 1, kColumns),
                   pending);
  screen.SetColors(RandomColors(random));
  return screen;
}

struct Emulator {
  Emulator() : vterm(vterm_new(kRows, kColumns), vterm_free) {
    vterm_set_utf8(vterm.get(), 1);
    screen = vterm_obtain_screen(vterm.get());
    static const VTermScreenCallbacks callbacks = [] {
      VTermScreenCallbacks c{};
      c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
        if (prop == VTERM_PROP_CURSORVISIBLE) {
          static_cast<Emulator*>(user)->cursor_visible = value->boolean;
        }
        return 1;
      };
      return c;
    }();
    vterm_screen_set_callbacks(screen, &callbacks, this);
    vterm_screen_reset(screen, 1);
  }

  void Write(const std::string& bytes) {
    vterm_input_write(vterm.get(), bytes.data(), bytes.size());
  }

  std::unique_ptr<VTerm, void (*)(VTerm*)> vterm;
  VTermScreen* screen = nullptr;
  bool cursor_visible = true;
};

char32_t ShownGlyph(std::uint8_t byte, GlyphSet glyphs) {
  return glyphs == GlyphSet::kUtf8 ? Cp437ToUnicode(byte)
                                   : static_cast<char32_t>(Cp437LookAlike(byte));
}

// Whether the emulator shows `frame` as a terminal should, row 25 as it
// was before: `row_25` and blanks after it in the terminal's own colours.
::testing::AssertionResult Shows(const Emulator& emulator, const ShownFrame& frame, GlyphSet glyphs,
                                 std::u32string_view row_25 = {}) {
  const Screen& model = frame.screen;
  const bool settled = frame.cursor_visible;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(emulator.screen, VTermPos{row - 1, column - 1}, &cell);
      const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
      std::ostringstream where;
      where << "row " << row << ", column " << column << ": ";
      if (row > kTextRows) {
        const char32_t kept =
            static_cast<std::size_t>(column) <= row_25.size() ? row_25[column - 1] : U' ';
        if (shown != kept || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)) {
          return ::testing::AssertionFailure() << where.str() << "row 25 was written";
        }
        continue;
      }
      const Cell& expected = model.at(row, column);
      const char32_t glyph = ShownGlyph(expected.ch, glyphs);
      if (shown != glyph) {
        return ::testing::AssertionFailure()
               << where.str() << "shows U+" << std::hex << std::uint32_t{shown} << " for U+"
               << std::uint32_t{glyph};
      }
      if (ProgramColor(cell.bg) != expected.bg ||
          (glyph != U' ' && ProgramColor(cell.fg) != expected.fg)) {
        return ::testing::AssertionFailure()
               << where.str() << "colours " << ProgramColor(cell.fg) << "/" << ProgramColor(cell.bg)
               << " for " << int{expected.fg} << "/" << int{expected.bg};
      }
    }
  }
  VTermState* state = vterm_obtain_state(emulator.vterm.get());
  VTermPos cursor;
  vterm_state_get_cursorpos(state, &cursor);
  const int cursor_row = settled ? model.row() : frame.cursor.row;
  const int cursor_column = settled ? std::min(model.column(), kColumns) : frame.cursor.column;
  if (cursor.row + 1 != cursor_row || cursor.col + 1 != cursor_column ||
      frame.cursor.row != cursor_row || frame.cursor.column != cursor_column) {
    return ::testing::AssertionFailure() << "cursor at " << cursor.row + 1 << "," << cursor.col + 1
                                         << " for " << cursor_row << "," << cursor_column;
  }
  if (emulator.cursor_visible != frame.cursor_visible) {
    return ::testing::AssertionFailure() << "cursor shown: " << emulator.cursor_visible;
  }
  VTermValue fg{};
  VTermValue bg{};
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &fg);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &bg);
  const Colors pen = settled ? model.colors() : frame.pen;
  if (ProgramColor(fg.color) != pen.fg || ProgramColor(bg.color) != pen.bg || !(frame.pen == pen)) {
    return ::testing::AssertionFailure()
           << "colours in force " << ProgramColor(fg.color) << "/" << ProgramColor(bg.color);
  }
  return ::testing::AssertionSuccess();
}

// Whether `bytes` hold a control sequence ending in one of `finals`: "X" is
// an erase of cells (ECH), "K" to the end of the row (EL), "J" below (ED).
bool HasSequence(std::string_view bytes, std::string_view finals) {
  for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
    if (bytes[at] != '\x1b' || bytes[at + 1] != '[') continue;
    std::size_t end = at + 2;
    while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7e)) ++end;
    if (end < bytes.size() && finals.find(bytes[end]) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

struct TerminalCase {
  std::string_view what;
  TerminalTraits traits;
  std::string_view erases;  // the erases its frames may hold
};

TEST(FrameReplay, EachChangeBetweenRandomScreensTurnsOneIntoTheNext) {
  const TerminalCase terminals[] = {
      {"erasing in the background colour", {GlyphSet::kUtf8, true, true}, "XK"},
      {"erasing in the background colour, in a wider window", {GlyphSet::kUtf8, true, false}, "X"},
      {"never erasing", {GlyphSet::kUtf8, false, true}, ""},
      {"never erasing, in ASCII look-alikes", {GlyphSet::kAsciiLookAlikes, false, true}, ""},
  };
  for (const TerminalCase& terminal : terminals) {
    SCOPED_TRACE(terminal.what);
    const TerminalTraits& traits = terminal.traits;
    Random random(437);
    std::string erases_seen;
    for (int run = 0; run < 150; ++run) {
      SCOPED_TRACE(run);
      Screen base;
      base.SetColors(RandomColors(random));
      base.Clear();
      Screen model = Changed(base, random);
      bool visible = Uniform(random, 0, 1) == 1;
      Emulator emulator;
      Frame frame = RenderFrame(model, visible, nullptr, traits);
      for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        emulator.Write(frame.bytes);
        ASSERT_TRUE(Shows(emulator, frame.shows, traits.glyphs));
        for (const char erase : std::string_view("XKJ")) {
          if (!HasSequence(frame.bytes, {&erase, 1})) continue;
          ASSERT_NE(terminal.erases.find(erase), std::string_view::npos) << "erased with " << erase;
          if (erases_seen.find(erase) == std::string::npos) erases_seen += erase;
        }
        model = Changed(model, random);
        visible = Uniform(random, 0, 1) == 1;
        frame = RenderFrame(model, visible, &frame.shows, traits);
      }
    }
    // Every form of erase the terminal allows was replayed.
    EXPECT_EQ(erases_seen.size(), terminal.erases.size());
  }
}

// A listing: a heading on row 1, numbered lines on rows 2-22 in the text
// colours, and a prompt on row 24.
Screen Listing(int first_line) {
  Screen screen;
  screen.SetColors({14, 1});
  screen.Clear();
  screen.MoveCursor(1, 1);
  screen.PrintItem("Date      High  Low  Rain  Remarks");
  screen.SetColors({7, 1});
  for (int row = 2; row <= 22; ++row) {
    screen.MoveCursor(row, 1);
    screen.PrintItem("2-" + std::to_string(first_line + row) +
                     "-2026   71   52  0.12  clear skies");
  }
  screen.MoveCursor(24, 1);
  screen.PrintItem("Press a key");
  return screen;
}

// `screen` with rows `top` to `bottom` moved up by `count`, the rows left
// below them blank in the colours in force.
Screen Scrolled(Screen screen, int top, int bottom, int count) {
  Screen moved = screen;
  for (int row = top; row <= bottom; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const bool brought = row + count <= bottom;
      const Cell cell = brought ? screen.at(row + count, column) : Cell{' ', 7, 1};
      moved.SetColors({cell.fg, cell.bg});
      moved.MoveCursor(row, column);
      moved.PutChar(cell.ch);
    }
  }
  moved.MoveCursor(24, 12);
  return moved;
}

struct ScrollCase {
  std::string_view what;
  Screen before;
  Screen after;
  bool scrolls;
};

TEST(FrameReplay, RowsMovedUpAreScrolledInsideRowsOneToTwentyFourWhereCheaper) {
  const Screen listing = Listing(1);
  Screen one_new_line = Scrolled(listing, 2, 22, 1);
  one_new_line.MoveCursor(22, 1);
  one_new_line.PrintItem("2-24-2026   68   49  0.00  windy");
  Screen short_rows;
  short_rows.SetColors({7, 1});
  short_rows.Clear();
  for (int row = 1; row <= 24; ++row) {
    short_rows.MoveCursor(row, 1);
    short_rows.PrintItem(std::to_string(row));
  }
  Screen short_row_moved = short_rows;
  short_row_moved.MoveCursor(10, 1);
  short_row_moved.PrintItem("11");
  short_row_moved.MoveCursor(11, 1);
  short_row_moved.PrintItem("xy");
  const ScrollCase cases[] = {
      {"every text row up by one", listing, Scrolled(listing, 1, 24, 1), true},
      {"every text row up by five", listing, Scrolled(listing, 1, 24, 5), true},
      {"the lines between heading and prompt, a new line below", listing, one_new_line, true},
      {"a band up by three", listing, Scrolled(listing, 6, 18, 3), true},
      {"one short row moved: rewriting it is cheaper", short_rows, short_row_moved, false},
  };
  constexpr TerminalTraits kErasing{GlyphSet::kUtf8, true, true};
  constexpr std::u32string_view kRow25 = U"the status row";
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.what);
    Emulator emulator;
    emulator.Write("\x1b[25;1Hthe status row");
    const Frame first = RenderFrame(c.before, false, nullptr, kErasing);
    emulator.Write(first.bytes);
    const Frame change = RenderFrame(c.after, false, &first.shows, kErasing);
    emulator.Write(change.bytes);
    EXPECT_TRUE(Shows(emulator, change.shows, GlyphSet::kUtf8, kRow25));
    EXPECT_EQ(HasSequence(change.bytes, "r"), c.scrolls);
    // Where the terminal erases in its own colours, nothing is scrolled.
    const Frame plain = RenderFrame(c.after, false, &first.shows, {GlyphSet::kUtf8, false, true});
    EXPECT_FALSE(HasSequence(plain.bytes, "r"));
  }
}

}  // namespace
}  // namespace nimbrel
