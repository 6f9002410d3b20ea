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

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

// ---------------------------------------------------------------------------
// What the program may send to the terminal

std::string Escaped(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x20 || c >= 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      out += code;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The length of the UTF-8 character at the start of `bytes` when it is well
// formed and a printable glyph (not a C1 control), else 0.
std::size_t GlyphLength(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || bytes.size() < length) return 0;
  char32_t code_point = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < kSmallest[length] || code_point > 0x10FFFF) return 0;
  if (code_point >= 0xD800 && code_point <= 0xDFFF) return 0;
  if (code_point <= 0x9F) return 0;  // C1 controls
  return length;
}

// The length of the escape sequence at the start of `bytes` when it is one
// the frame writer sends, else 0: cursor moves, colours, the cursor hidden
// and shown, synchronized output, and the line erase of the too-small notice.
std::size_t RendererSequenceLength(std::string_view bytes) {
  if (!bytes.starts_with("\x1b[")) return 0;
  const std::size_t end = bytes.find_first_not_of("0123456789;?", 2);
  if (end == std::string_view::npos) return 0;
  const std::string_view parameters = bytes.substr(2, end - 2);
  auto all_digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t semicolon = parameters.find(';');
  bool known = false;
  switch (bytes[end]) {
    case 'm':
      known = parameters.find('?') == std::string_view::npos;
      break;
    case 'H':
      known = semicolon != std::string_view::npos && all_digits(parameters.substr(0, semicolon)) &&
              all_digits(parameters.substr(semicolon + 1));
      break;
    case 'h':
    case 'l':
      known = parameters == "?25" || parameters == "?2026";
      break;
    case 'K':
      known = parameters == "2";
      break;
  }
  return known ? end + 1 : 0;
}

// Checks that everything the program wrote is glyphs, the renderer's own
// escape sequences, bells, and at the very end at most the line end of an
// interrupted run. Names the first byte that is none of these.
::testing::AssertionResult SendsOnlyTheRenderersOwnSequences(std::string_view output) {
  std::size_t at = 0;
  auto foreign = [&](std::string_view what) {
    const std::size_t from = at > 40 ? at - 40 : 0;
    return ::testing::AssertionFailure()
           << what << " at byte " << at << ": ..." << Escaped(output.substr(from, at - from))
           << " >>> " << Escaped(output.substr(at, 40));
  };
  while (at < output.size()) {
    const auto byte = static_cast<unsigned char>(output[at]);
    if (byte == 0x1b) {
      const std::size_t length = RendererSequenceLength(output.substr(at));
      if (length == 0) return foreign("an escape sequence the renderer never sends");
      at += length;
    } else if (byte == '\a') {
      ++at;
    } else if (byte == '\r' && output.substr(at) == "\r\n") {
      at += 2;
    } else if (byte < 0x20 || byte == 0x7F) {
      return foreign("a control byte");
    } else if (byte < 0x80) {
      ++at;
    } else if (const std::size_t length = GlyphLength(output.substr(at))) {
      at += length;
    } else {
      return foreign("a byte that is no glyph");
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(RobustnessEndToEnd, TheOutputCheckKnowsTheRenderersSequencesFromOthers) {
  EXPECT_TRUE(SendsOnlyTheRenderersOwnSequences(
      "\x1b[?2026h\x1b[?25l\x1b[0;34;47m\x1b[3;16H\xe2\x95\x94 \x1b[31m\a\x1b[?25h\x1b[?2026l"
      "\x1b[0m\x1b[?25h\r\n"));
  // Erase, a title, a reset, the alternate screen, a bare line end, the 8-bit
  // CSI raw and as UTF-8, shift out, a UTF-16 surrogate, a move without its
  // column, another erase, a sequence cut short.
  for (std::string_view bad :
       {"\x1b[2J", "\x1b]0;title\a", "\033c", "\x1b[?1049h", "x\r\ny", "\23331m", "\xc2\x9b",
        "\x0e", "\xed\xa0\x80", "\x1b[5;H", "\x1b[1K", "\x1b[?25"}) {
    EXPECT_FALSE(SendsOnlyTheRenderersOwnSequences(bad)) << Escaped(bad);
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
