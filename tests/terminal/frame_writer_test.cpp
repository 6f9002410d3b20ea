#include "terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace nimbrel {
namespace {

// A terminal that erases in its own colours, and one that erases in the
// background colour in force, both in an 80-column window.
constexpr TerminalTraits kPlainTerminal{GlyphSet::kUtf8, false, true};
constexpr TerminalTraits kErasingTerminal{GlyphSet::kUtf8, true, true};

constexpr std::string_view kBegin = "\x1b[?2026h";
constexpr std::string_view kHide = "\x1b[?25l";
constexpr std::string_view kEnd = "\x1b[?2026l";

// A frame that paints in more than one place, the cursor hidden already.
std::string Synchronized(std::string_view body) {
  return std::string(kBegin) + std::string(body) + std::string(kEnd);
}

void Put(Screen& screen, int row, int column, std::string_view text, Colors colors) {
  screen.SetColors(colors);
  screen.MoveCursor(row, column);
  for (char c : text) screen.PutChar(static_cast<std::uint8_t>(c));
}

std::string RenderChange(const Screen& before, const Screen& after, bool cursor_visible = false,
                         const TerminalTraits& traits = kPlainTerminal) {
  const ShownFrame shown = SettledOn(before, false);
  return RenderFrame(after, cursor_visible, &shown, traits).bytes;
}

// A white screen with a line of blue text on rows 3 and 4.
Screen Lined() {
  Screen screen;
  screen.SetColors({1, 7});
  screen.Clear();
  Put(screen, 3, 1, "Press any key to continue...", {1, 7});
  Put(screen, 4, 11, "Enter your choice:", {1, 7});
  return screen;
}

// Every control byte in `bytes` must begin an escape sequence or be one of
// the cursor moves CR, LF and BS: no cell may reach the terminal as a control
// character. (That bytes 8, 10 and 13 show as glyphs is checked by name.)
::testing::AssertionResult OnlyEscapeSequencesAreControls(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == 0x1b && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      at += 2;
      while (at < bytes.size() && !(bytes[at] >= 0x40 && bytes[at] <= 0x7e)) ++at;
    } else if ((byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\b') || byte == 0x7f) {
      return ::testing::AssertionFailure() << "control byte " << int{byte} << " at " << at;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(FrameWriter, FirstFramePaintsRowsOneToTwentyFourInFull) {
  Screen screen;
  // Each row after the first is begun with a carriage return and line feed.
  std::string body = "\x1b[H\x1b[0;37;40m" + std::string(80, ' ');
  for (int row = 2; row <= 24; ++row) body += "\r\n" + std::string(80, ' ');
  EXPECT_EQ(RenderFrame(screen, false, nullptr, kPlainTerminal).bytes,
            std::string(kBegin) + std::string(kHide) + body + std::string(kEnd));
  // Erased instead where erasing fills the background: each row from its
  // start, the next reached by a line feed.
  std::string erased = "\x1b[H\x1b[0;37;40m\x1b[K";
  for (int row = 2; row <= 24; ++row) erased += "\n\x1b[K";
  EXPECT_EQ(RenderFrame(screen, false, nullptr, kErasingTerminal).bytes,
            std::string(kBegin) + std::string(kHide) + erased + std::string(kEnd));
}

TEST(FrameWriter, NothingChangedSendsNothing) {
  Screen screen;
  Put(screen, 3, 5, "text", {2, 7});
  EXPECT_EQ(RenderChange(screen, screen), "");
}

TEST(FrameWriter, OnlyChangedCellsAreSent) {
  const Screen before;
  Screen after = before;
  Put(after, 5, 10, "XY", {14, 1});
  Put(after, 5, 20, "Z", {14, 1});
  // The cursor already stands after Z, and the pen in the model's colours.
  EXPECT_EQ(RenderChange(before, after), Synchronized("\x1b[5;10H\x1b[93;44mXY\x1b[8CZ"));
}

// Five cells "abcde" in a row, each in its colours: only what changes from
// one cell to the next is sent, and a dark colour after a bright one turns
// bold off.
TEST(FrameWriter, ColourCodesOnlyWhereTheColoursChange) {
  const struct {
    Colors colours[5];
    std::string_view expected;
  } cases[] = {
      {{{4, 7}, {4, 2}, {12, 2}, {15, 2}, {0, 0}},
       "\x1b[31;47ma\x1b[42mb\x1b[91mc\x1b[97md\x1b[22;30;40me"},
      {{{14, 1}, {1, 1}, {1, 7}, {9, 7}, {3, 0}},
       "\x1b[93;44ma\x1b[22;34mb\x1b[47mc\x1b[94md\x1b[22;36;40me"},
  };
  for (const auto& c : cases) {
    const Screen before;
    Screen after = before;
    for (int column = 1; column <= 5; ++column) {
      Put(after, 1, column, std::string(1, static_cast<char>('a' + column - 1)),
          c.colours[column - 1]);
    }
    EXPECT_EQ(RenderChange(before, after), c.expected);
  }
}

TEST(FrameWriter, TheRowAfterColumnEightyIsReachedByACursorMove) {
  const Screen before;
  Screen after = before;
  Put(after, 3, 80, "ab", {7, 0});
  // Past column 80 only a carriage return places the cursor surely; the
  // model's cursor is on row 4 after b, and the terminal's already there.
  EXPECT_EQ(RenderChange(before, after), Synchronized("\x1b[3;80Ha\r\nb"));
}

TEST(FrameWriter, RowTwentyFiveIsNeverWritten) {
  const Screen before;
  Screen after = before;
  Put(after, 25, 1, "shell", {7, 0});
  after.MoveCursor(1, 1);
  EXPECT_EQ(RenderChange(before, after), "");
}

TEST(FrameWriter, EveryByteIsShownAsAPrintableGlyph) {
  Screen screen;
  for (int byte = 0; byte < 256; ++byte) {
    screen.MoveCursor(1 + byte / 80, 1 + byte % 80);
    screen.PutChar(static_cast<std::uint8_t>(byte));
  }
  const std::string frame = RenderFrame(screen, false, nullptr, kPlainTerminal).bytes;
  EXPECT_TRUE(OnlyEscapeSequencesAreControls(frame));
  EXPECT_NE(frame.find("☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !\"#"), std::string::npos);
  EXPECT_NE(frame.find("}~⌂ÇüéâäàåçêëèïîìÄÅ"), std::string::npos);
  EXPECT_NE(frame.find("∙·√ⁿ²■\u00a0"), std::string::npos);
}

TEST(FrameWriter, AsciiLookAlikesWhereUtf8CannotBeShown) {
  Screen before;
  Screen after = before;
  Put(after, 1, 1, "\xc9\xcd\xbb\xb0\xb1\xb2\xf8", {7, 0});
  const ShownFrame shown = SettledOn(before, false);
  const std::string frame = RenderFrame(after, false, &shown, {GlyphSet::kAsciiLookAlikes}).bytes;
  EXPECT_EQ(frame, "+=+.:#o");
}

TEST(FrameWriter, CursorShownOnlyWhileALineIsTyped) {
  const Screen before;
  Screen after = before;
  after.MoveCursor(12, 30);
  EXPECT_EQ(RenderChange(before, after, true), "\x1b[12;30H\x1b[?25h");
  const ShownFrame typing = SettledOn(after, true);
  EXPECT_EQ(RenderFrame(after, false, &typing, kPlainTerminal).bytes, kHide);
}

TEST(FrameWriter, PendingWrapCursorIsShownInColumnEighty) {
  const Screen before;
  Screen after = before;
  after.SetCursor(7, 80, true);
  EXPECT_EQ(RenderChange(before, after, true), "\x1b[7;80H\x1b[?25h");
}

TEST(FrameWriter, ModelsCurrentColoursAreInForceWhereTheCursorIsShown) {
  const Screen before;
  Screen after = before;
  after.SetColors({3, 0});
  EXPECT_EQ(RenderChange(before, after, true), "\x1b[36m\x1b[?25h");
}

// A hidden cursor is neither moved nor given the model's colours until a
// write needs them: the frame says where it left them, and the next frame
// starts from there.
TEST(FrameWriter, HiddenCursorsMoveAndColoursWaitForTheNextWrite) {
  const ShownFrame shown = SettledOn(Lined(), false);
  Screen moved = shown.screen;
  moved.SetColors({4, 7});
  moved.MoveCursor(22, 49);
  const Frame idle = RenderFrame(moved, false, &shown, kPlainTerminal);
  EXPECT_EQ(idle.bytes, "");
  EXPECT_EQ(idle.shows.cursor, (CursorPlace{4, 29}));
  EXPECT_EQ(idle.shows.pen, (Colors{1, 7}));

  Screen written = moved;
  written.PrintItem("x");
  const Frame write = RenderFrame(written, false, &idle.shows, kPlainTerminal);
  EXPECT_EQ(write.bytes, "\x1b[22;49H\x1b[31mx");
  EXPECT_EQ(write.shows.cursor, (CursorPlace{22, 50}));
  // Shown again, the cursor goes where the model has it, in its colours.
  ShownFrame ended = write.shows;
  ended.screen.SetColors({1, 7});
  ended.screen.MoveCursor(4, 29);
  EXPECT_EQ(RenderFrame(ended.screen, true, &write.shows, kPlainTerminal).bytes,
            "\x1b[4;29H\x1b[34m\x1b[?25h");
  EXPECT_EQ(RenderCursorReturn(ended), "\x1b[4;29H\x1b[34m");
}

// Unchanged cells between changed ones are written again where that costs
// less than moving over them, with their own glyphs and colours.
TEST(FrameWriter, ShortRunsOfUnchangedCellsAreRewrittenWhereCheaper) {
  Screen before = Lined();
  Screen after = before;
  Put(after, 3, 1, "Hit", {1, 7});
  Put(after, 3, 5, "a", {1, 7});
  // "Hit" and "a" with the unchanged "s" between, rather than "\x1b[C".
  EXPECT_EQ(RenderChange(before, after), "\x1b[3HHitsa");
  // An "s" in other colours than the pen's costs more to rewrite than a step.
  Put(before, 3, 4, "s", {4, 7});
  Put(after, 3, 4, "s", {4, 7});
  after.SetColors({1, 7});
  EXPECT_EQ(RenderChange(before, after), "\x1b[?2026h\r\x1b[34mHit\x1b[Ca\x1b[?2026l");
}

struct EraseCase {
  std::string_view what;
  std::function<void(Screen&)> change;
  TerminalTraits traits;
  std::string_view expected;
};

TEST(FrameWriter, BlanksAreErasedOnlyWhereTheTerminalErasesInTheBackground) {
  auto notice_gone = [](Screen& s) { Put(s, 3, 1, std::string(28, ' '), {1, 7}); };
  auto choice_gone = [](Screen& s) { Put(s, 4, 11, std::string(18, ' '), {1, 7}); };
  auto words_shortened = [](Screen& s) {
    Put(s, 3, 1, "Press a key" + std::string(17, ' '), {1, 7});
  };
  auto words_gone = [](Screen& s) {
    Put(s, 3, 7, std::string(11, ' '), {1, 7});
    Put(s, 3, 18, "C", {1, 7});
  };
  const EraseCase cases[] = {
      {"a row's text erased to its end", notice_gone, kErasingTerminal, "\x1b[3H\x1b[K"},
      {"a run of blanks erased within a row, the cursor then moved past it", words_gone,
       kErasingTerminal, "\x1b[?2026h\x1b[3;7H\x1b[10X\x1b[18GC\x1b[?2026l"},
      {"a row left blank, erased from its start where that is the nearest", choice_gone,
       kErasingTerminal, "\r\x1b[K"},
      {"a window wider than the screen: a count of cells, not to the row's end",
       notice_gone,
       {GlyphSet::kUtf8, true, false},
       "\x1b[3H\x1b[28X"},
      {"the end of the text, erased after the new words", words_shortened, kErasingTerminal,
       "\x1b[3;8H key\x1b[K"},
      {"blanks written on a terminal that erases in its own colours", notice_gone, kPlainTerminal,
       "\x1b[3H                            "},
      {"blanks written in the look-alikes",
       notice_gone,
       {GlyphSet::kAsciiLookAlikes, false, true},
       "\x1b[3H                            "},
  };
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.what);
    Screen after = Lined();
    c.change(after);
    EXPECT_EQ(RenderChange(Lined(), after, false, c.traits), c.expected);
  }
}

// The start of the too-small notice: the cursor hidden, the colours reset
// and rows 1 to `rows` erased.
std::string BlankedRows(int rows) {
  std::string blanks = "\x1b[?25l\x1b[0m";
  for (int row = 1; row <= rows; ++row) blanks += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
  return blanks;
}

TEST(FrameWriter, TooSmallNoticeBlanksOnlyTheTextRowsAndSaysTheWindowsSize) {
  EXPECT_EQ(RenderTooSmallNotice(70, 20), BlankedRows(20) + "\x1b[1;1H" +
                                              std::string(kTooSmallNotice) +
                                              ",\r\nthis window is 70 by 20");
  EXPECT_TRUE(RenderTooSmallNotice(120, 1).ends_with(", this window is 120 by 1"));
  const std::string tall = RenderTooSmallNotice(60, 40);
  EXPECT_NE(tall.find("\x1b[24;1H\x1b[2K"), std::string::npos);
  EXPECT_EQ(tall.find("\x1b[25;1H"), std::string::npos);
}

// However small the window, the notice neither wraps nor scrolls: each line
// is cut to the window's width and only the rows it has are written.
TEST(FrameWriter, TooSmallNoticeFitsTheWindowItIsShownIn) {
  struct Case {
    int columns;
    int rows;
    std::string_view text;
  };
  const Case cases[] = {
      {20, 5, "Nimbrel needs a term\r\nthis window is 20 by"},
      {59, 2,
       "Nimbrel needs a terminal of at least 80 columns by 25 rows,\r\nthis window is 59 by 2"},
      {21, 2, "Nimbrel needs a termi\r\nthis window is 21 by "},
      {40, 1, "Nimbrel needs a terminal of at least 80 "},
      {1, 1, "N"},
      {1, 3, "N\r\nt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    EXPECT_EQ(RenderTooSmallNotice(c.columns, c.rows),
              BlankedRows(c.rows) + "\x1b[1;1H" + std::string(c.text));
  }
}

TEST(FrameWriter, OutsideTheScreenBlanksTheColumnsRightOfItAndTheRowsBelow) {
  EXPECT_EQ(RenderOutsideScreen(80, 25), "");
  std::string wide = "\x1b[?25l\x1b[0m";
  for (int row = 1; row <= 25; ++row) wide += "\x1b[" + std::to_string(row) + ";81H\x1b[K";
  EXPECT_EQ(RenderOutsideScreen(100, 25), wide);
  EXPECT_EQ(RenderOutsideScreen(80, 30), "\x1b[?25l\x1b[0m\x1b[26;1H\x1b[J");
  EXPECT_EQ(RenderOutsideScreen(100, 30), wide + "\x1b[26;1H\x1b[J");
}

}  // namespace
}  // namespace nimbrel
