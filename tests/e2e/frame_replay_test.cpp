// The frame writer's bytes replayed in a terminal emulator: for random pairs
// of screens, the first painted in full and then the change to the second
// leave the emulator showing the second, cell for cell, with the cursor and
// the colours in force where the model has them. Row 25 is never touched.
#include <gtest/gtest.h>
#include <vterm.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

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

// A run of cells on one row: text of any bytes, or blanks that may differ
// from what is there only in a foreground no one sees.
void PutRun(Screen& screen, Random& random) {
  const int row = Uniform(random, 1, kTextRows);
  const int column = Uniform(random, 1, kColumns);
  const int length = Uniform(random, 1, kColumns - column + 1);
  const bool blanks = Uniform(random, 0, 3) == 0;
  Colors colors = RandomColors(random);
  if (blanks) colors.bg = screen.at(row, column).bg;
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

// Whether the emulator shows `frame` as a terminal should.
::testing::AssertionResult Shows(const Emulator& emulator, const ShownFrame& frame,
                                 GlyphSet glyphs) {
  const Screen& model = frame.screen;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(emulator.screen, VTermPos{row - 1, column - 1}, &cell);
      const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
      std::ostringstream where;
      where << "row " << row << ", column " << column << ": ";
      if (row > kTextRows) {
        if (cell.chars[0] != 0 || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)) {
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
  const int cursor_row = model.row();
  const int cursor_column = std::min(model.column(), kColumns);
  if (cursor.row + 1 != cursor_row || cursor.col + 1 != cursor_column) {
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
  if (ProgramColor(fg.color) != model.colors().fg || ProgramColor(bg.color) != model.colors().bg) {
    return ::testing::AssertionFailure()
           << "colours in force " << ProgramColor(fg.color) << "/" << ProgramColor(bg.color);
  }
  return ::testing::AssertionSuccess();
}

TEST(FrameReplay, TheChangeBetweenRandomScreensTurnsTheFirstIntoTheSecond) {
  Random random(437);
  for (int pair = 0; pair < 400; ++pair) {
    SCOPED_TRACE(pair);
    const GlyphSet glyphs = pair % 4 == 3 ? GlyphSet::kAsciiLookAlikes : GlyphSet::kUtf8;
    Screen base;
    base.SetColors(RandomColors(random));
    base.Clear();
    const ShownFrame first{Changed(base, random), Uniform(random, 0, 1) == 1};
    const ShownFrame second{Changed(first.screen, random), Uniform(random, 0, 1) == 1};
    Emulator emulator;
    emulator.Write(RenderFrame(first.screen, first.cursor_visible, nullptr, glyphs));
    ASSERT_TRUE(Shows(emulator, first, glyphs)) << "the first screen, painted in full";
    emulator.Write(RenderFrame(second.screen, second.cursor_visible, &first, glyphs));
    ASSERT_TRUE(Shows(emulator, second, glyphs)) << "the change to the second";
  }
}

}  // namespace
}  // namespace nimbrel
