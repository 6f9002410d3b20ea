// The program under rough handling in a real terminal: ended from error
// screens and half-typed lines, fed files full of terminal controls, and
// given a long run of random keys.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "e2e/support/output_check.h"
#include "e2e/support/pty_session.h"
#include "support/escaped.h"

namespace nimbrel::e2e {
namespace {

TEST(RobustnessEndToEnd, TheOutputCheckKnowsTheRenderersSequencesFromOthers) {
  EXPECT_TRUE(SendsOnlyTheRenderersOwnSequences(
      "\x1b[?2026h\x1b[?25l\x1b[H\x1b[0;34;47m\xe2\x95\x94\x1b[3;16H \x1b[22;31m\a\x1b[5H"
      "\x1b[C\x1b[12D\x1b[A\x1b[2B\r\n\b\x1b[?25h\x1b[?2026l\x1b[0m\x1b[?25h\r\n"
      "\x1b[1;81H\x1b[K\x1b[26;1H\x1b[J\x1b[;5H\x1b[12G\x1b[3d\n\n\x1b[15X\x1b[X"
      "\x1b[3;24r\x1b[r"));
  // Erase, a title, a reset, the alternate screen, the 8-bit CSI raw and as
  // UTF-8, shift out, a vertical tab, a UTF-16 surrogate, a move without its
  // column, a step and an erase of cells with two counts, another erase, a
  // scroll region with one edge, a sequence cut short.
  for (std::string_view bad :
       {"\x1b[2J", "\x1b]0;title\a", "\033c", "\x1b[?1049h", "\23331m", "\xc2\x9b", "\x0e", "\v",
        "\xed\xa0\x80", "\x1b[5;H", "\x1b[2;3A", "\x1b[2;3X", "\x1b[1K", "\x1b[3r", "\x1b[?25"}) {
    EXPECT_FALSE(SendsOnlyTheRenderersOwnSequences(bad)) << testing::Escaped(bad);
  }
}

// ---------------------------------------------------------------------------
// Ending the program from anywhere

struct Situation {
  const char* name;
  std::function<void(PtySession&)> prepare;  // before the start
  std::function<::testing::AssertionResult(PtySession&)> reach;
};

const Situation kSituations[] = {
    {"the file-not-found screen", [](PtySession&) {},
     [](PtySession& s) {
       s.SendKeys("g");
       return s.WaitForText(2, "ERROR # 53");
     }},
    {"the general error screen",
     [](PtySession& s) { std::filesystem::create_directory(s.folder() / "nimb.cfg"); },
     [](PtySession& s) {
       s.SendKeys("g");
       return s.WaitForText(5, "  Path/File access error");
     }},
    {"a line half typed", [](PtySession& s) { s.PutFile("nimb.cfg", "\"Reno\",\"1\"\r\n"); },
     [](PtySession& s) {
       s.SendKeys("g29.");
       return s.WaitForText(10, "inches of mercury: 29.");
     }},
    {"the pause after a refused key", [](PtySession&) {},
     [](PtySession& s) {
       s.SendKeys("x");
       return s.WaitForText(23, "Choose one of the available options.");
     }},
};

struct WayOut {
  const char* name;
  std::function<void(PtySession&)> act;
  int status;
};

const WayOut kInterruptions[] = {
    {"Ctrl-C", [](PtySession& s) { s.SendKeys(key::kCtrlC); }, 130},
    {"SIGTERM", [](PtySession& s) { s.SendSignal(SIGTERM); }, 143},
    {"SIGHUP", [](PtySession& s) { s.SendSignal(SIGHUP); }, 129},
};

TEST(RobustnessEndToEnd, EndedFromAnErrorScreenOrAHalfTypedLineTheTerminalIsAsItWas) {
  for (const Situation& situation : kSituations) {
    for (const WayOut& way_out : kInterruptions) {
      SCOPED_TRACE(std::string(way_out.name) + " at " + situation.name);
      PtySession session;
      situation.prepare(session);
      ASSERT_TRUE(session.StartAtMainMenu());
      ASSERT_TRUE(situation.reach(session));
      way_out.act(session);
      EXPECT_EQ(session.WaitForExit(), way_out.status);
      EXPECT_EQ(session.SttyNow(), session.SttyBefore());
      EXPECT_TRUE(session.CursorVisible());
      EXPECT_EQ(session.CursorColumn(), 1);
      EXPECT_EQ(session.ForegroundInForce(), -1);
      EXPECT_EQ(session.BackgroundInForce(), -1);
    }
  }
}

TEST(RobustnessEndToEnd, AfterAnErrorScreenTheMenuComesBackAndQuitsCleanly) {
  for (const Situation& situation : {kSituations[0], kSituations[1]}) {
    SCOPED_TRACE(situation.name);
    PtySession session;
    situation.prepare(session);
    ASSERT_TRUE(session.StartAtMainMenu());
    ASSERT_TRUE(situation.reach(session));
    session.SendKeys(" ");
    ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
    session.SendKeys("q");
    EXPECT_EQ(session.WaitForExit(), 0);
    EXPECT_EQ(session.SttyNow(), session.SttyBefore());
    EXPECT_TRUE(SendsOnlyTheRenderersOwnSequences(session.Output()));
  }
}

// ---------------------------------------------------------------------------
// Files holding terminal controls

// Escape sequences, other control bytes and bytes of the upper half, with
// the glyph each is shown as.
struct HostileByte {
  std::string_view bytes;
  std::string_view glyphs;
};

const HostileByte kHostileText[] = {
    {"\x1b[2J", "←[2J"},               // erase the display
    {"\a", "•"},                       // bell
    {"\2331m", "¢1m"},                 // the 8-bit CSI (byte 0x9B)
    {"\x1b]0;", "←]0;"},               // a window title
    {"\b", "◘"},                       // backspace
    {"\r\n", "♪◙"},                    // CR LF
    {std::string_view("\0", 1), " "},  // NUL
    {"\x7f", "⌂"},                     // delete
    {"\x1a", "→"},                     // Ctrl-Z
    {"\x0e", "♫"},                     // shift out
    {"\x80\xb0\xdb", "Ç░█"},           // the upper half
    {"\xff", "\xc2\xa0"},              // a no-break space
};

TEST(RobustnessEndToEnd, ACityFileFullOfTerminalControlsShowsThemAsGlyphs) {
  std::string town;
  std::string shown;
  for (const HostileByte& hostile : kHostileText) {
    town += hostile.bytes;
    shown += hostile.glyphs;
  }
  PtySession session;
  session.PutFile("nimb.cfg", "\"" + town + "\",\"1\"\r\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("g29.9\rR\r45\r1\r3\rn\r");
  ASSERT_TRUE(session.WaitForText(22, "Press any key to return to menu"));
  EXPECT_EQ(session.TextAt(10, 15, static_cast<int>(town.size()) + 4), shown + "'s 2");
  session.SendKeys(" q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(SendsOnlyTheRenderersOwnSequences(session.Output()));
  EXPECT_FALSE(session.UsedAlternateScreen());
}

TEST(RobustnessEndToEnd, ADiaryFullOfTerminalControlsListsThemAsGlyphs) {
  // A field each, in file order, none longer than its place in the listing.
  const HostileByte fields[] = {
      {"1\x1b", "1←"},
      {"\a\233", "•¢"},
      {"\x1b[2J", "←[2J"},
      {"\x1b]0;\b\r\n", "←]0;◘♪◙"},
      {std::string_view("\0\x7f\x1a\x0e", 4), " ⌂→♫"},
      {"\x80\xb0\xdb\xff", "Ç░█\xc2\xa0"},
      {"\033c", "←c"},
      {"\2332J", "¢2J"},
      {"\x1b[?25l", "←[?25l"},
      {"\a\a", "••"},
  };
  std::string line;
  for (const HostileByte& field : fields) {
    line += line.empty() ? "\"" : ",\"";
    line += field.bytes;
    line += '"';
  }
  PtySession session;
  session.PutFile("weather.dat", line + "\r\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a4n\r");
  ASSERT_TRUE(session.WaitForText(11, " Press any key for menu..."));
  const std::string listed = session.RowText(9);
  for (const HostileByte& field : fields) {
    EXPECT_NE(listed.find(field.glyphs), std::string::npos) << field.glyphs << " in " << listed;
  }
  session.SendKeys(" 5q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(SendsOnlyTheRenderersOwnSequences(session.Output()));
  EXPECT_EQ(session.Bells(), 0);
}

}  // namespace
}  // namespace nimbrel::e2e
