// What a frame costs on the wire: a typed character goes out as itself, a
// frame that paints in several places goes out as one synchronized update
// with the cursor hidden, and only cells that changed are ever written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "terminal/frame_writer.h"

namespace nimbrel {
namespace {

// A terminal that erases in its own colours, in an 80-column window.
constexpr TerminalTraits kPlainTerminal{GlyphSet::kUtf8, false, true};

constexpr std::string_view kBeginSynchronized = "\x1b[?2026h";
constexpr std::string_view kEndSynchronized = "\x1b[?2026l";
constexpr std::string_view kHide = "\x1b[?25l";
constexpr std::string_view kShow = "\x1b[?25h";

bool Contains(std::string_view bytes, std::string_view part) {
  return bytes.find(part) != std::string_view::npos;
}

// The cells a frame writes: its characters, leaving out escape sequences and
// control bytes, with each UTF-8 glyph counted once.
int CellsWritten(std::string_view bytes) {
  int cells = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      i += 2;
      while (i < bytes.size() && (bytes[i] < 0x40 || bytes[i] > 0x7e)) ++i;
    } else if (byte >= 0x20 && (byte & 0xC0) != 0x80) {
      ++cells;
    }
  }
  return cells;
}

bool LooksDifferent(const Cell& was, const Cell& is) {
  return !(was == is) && !(was.ch == ' ' && is.ch == ' ' && was.bg == is.bg);
}

// Cells whose look changed: a blank shows no foreground.
int CellsThatLookDifferent(const Screen& before, const Screen& after) {
  int cells = 0;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (LooksDifferent(before.at(row, column), after.at(row, column))) ++cells;
    }
  }
  return cells;
}

// Unchanged cells in runs of at most eight between two changed cells of a
// row: the most that rewriting them rather than moving over them can add.
int CellsBetweenChanges(const Screen& before, const Screen& after) {
  int cells = 0;
  for (int row = 1; row <= kTextRows; ++row) {
    int last_changed = 0;
    for (int column = 1; column <= kColumns; ++column) {
      if (!LooksDifferent(before.at(row, column), after.at(row, column))) continue;
      const int between = column - last_changed - 1;
      if (last_changed > 0 && between <= 8) cells += between;
      last_changed = column;
    }
  }
  return cells;
}

// A prompt on a white screen, the cursor after it, as line input shows it.
Screen Prompted() {
  Screen screen;
  screen.SetColors({1, 7});
  screen.Clear();
  screen.MoveCursor(8, 20);
  screen.PrintItem("Enter the temp. in degrees F.: ");
  return screen;
}

struct VisibilityCase {
  bool was_visible;
  bool now_visible;
  std::string_view expected = {};  // the whole frame, where a case names it
};

TEST(FrameBytes, TypedCharacterGoesOutAsItselfWithOnlyTheCursorChangesNeeded) {
  const VisibilityCase cases[] = {
      {true, true, "7"},
      {false, true, "7\x1b[?25h"},
      {true, false, "\x1b[?25l7"},
      {false, false, "7"},
  };
  for (const VisibilityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "shown " << c.was_visible << ", now " << c.now_visible);
    const ShownFrame shown = SettledOn(Prompted(), c.was_visible);
    Screen typed = shown.screen;
    typed.PutChar('7');
    EXPECT_EQ(RenderFrame(typed, c.now_visible, &shown, kPlainTerminal).bytes, c.expected);
  }
}

TEST(FrameBytes, PaintingInSeveralPlacesIsOneSynchronizedUpdate) {
  const VisibilityCase cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const VisibilityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "shown " << c.was_visible << ", now " << c.now_visible);
    const ShownFrame shown = SettledOn(Prompted(), c.was_visible);
    Screen changed = shown.screen;
    changed.PrintItem("next");  // from where the cursor stands, painted first
    changed.MoveCursor(20, 60);
    changed.PrintItem("below");
    const std::string frame = RenderFrame(changed, c.now_visible, &shown, kPlainTerminal).bytes;
    EXPECT_TRUE(frame.starts_with(kBeginSynchronized));
    EXPECT_TRUE(frame.ends_with(kEndSynchronized));
    // Hidden while painting wherever the terminal was showing it.
    EXPECT_EQ(Contains(frame, kHide), c.was_visible);
    EXPECT_EQ(Contains(frame, kShow), c.now_visible);
    if (c.was_visible) {
      EXPECT_LT(frame.find(kHide), frame.find("next"));
    }
  }
}

TEST(FrameBytes, FirstFrameHidesTheCursorWhateverTheTerminalShowed) {
  const std::string frame = RenderFrame(Prompted(), true, nullptr, kPlainTerminal).bytes;
  EXPECT_TRUE(frame.starts_with(std::string(kBeginSynchronized) + std::string(kHide)));
  EXPECT_TRUE(frame.ends_with(std::string(kShow) + std::string(kEndSynchronized)));
}

// Red words on a white row: the blanks before them are not sent, and the
// single blanks between them are, so the words go out as one run.
TEST(FrameBytes, SingleRunAwayFromTheCursorIsSentBare) {
  const ShownFrame shown = SettledOn(Prompted(), false);
  Screen notice = shown.screen;
  notice.SetColors({4, 7});
  notice.MoveCursor(23, 1);
  notice.PrintItem("                    Choose one of the available options.");
  notice.NewLine();
  const std::string frame = RenderFrame(notice, false, &shown, kPlainTerminal).bytes;
  EXPECT_EQ(frame, "\x1b[23;21H\x1b[31mChoose one of the available options.");
}

TEST(FrameBytes, BlanksThatOnlyChangedTheirForegroundAreNotSentAlone) {
  const ShownFrame shown = SettledOn(Prompted(), false);
  Screen recoloured = shown.screen;
  recoloured.SetColors({4, 7});
  recoloured.MoveCursor(12, 1);
  recoloured.PrintItem(std::string(80, ' '));
  recoloured.PrintItem("a          b");  // too far apart to bridge
  recoloured.SetColors({1, 7});
  recoloured.MoveCursor(8, 51);
  EXPECT_EQ(RenderFrame(recoloured, false, &shown, kPlainTerminal).bytes,
            "\x1b[?2026h\x1b[13H\x1b[31ma\x1b[12Gb\x1b[?2026l");
}

struct ChangeCase {
  std::string_view what;
  std::function<void(Screen&)> change;
};

TEST(FrameBytes, OnlyCellsThatDifferAndShortRunsBetweenThemAreWritten) {
  const ChangeCase cases[] = {
      {"one typed character", [](Screen& s) { s.PutChar('x'); }},
      {"a word over blanks and text",
       [](Screen& s) {
         s.MoveCursor(8, 15);
         s.PrintItem("Ente  new words");
       }},
      {"a colour change under the same text",
       [](Screen& s) {
         s.SetColors({4, 7});
         s.MoveCursor(8, 20);
         s.PrintItem("Enter");
       }},
      {"a whole new screen",
       [](Screen& s) {
         s.SetColors({3, 0});
         s.Clear();
         s.PrintItem("\xC9\xCD\xCD\xBB farewell");
       }},
      {"scrolled up a row",
       [](Screen& s) {
         s.MoveCursor(24, 1);
         s.NewLine();
       }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ShownFrame shown = SettledOn(Prompted(), true);
    Screen changed = shown.screen;
    c.change(changed);
    const std::string frame = RenderFrame(changed, true, &shown, kPlainTerminal).bytes;
    const int different = CellsThatLookDifferent(shown.screen, changed);
    EXPECT_GE(CellsWritten(frame), different);
    EXPECT_LE(CellsWritten(frame), different + CellsBetweenChanges(shown.screen, changed));
  }
}

}  // namespace
}  // namespace nimbrel
