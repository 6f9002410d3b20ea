// The program under the terminal types it meets: xterm and its kin, tmux and
// screen, the Linux console and rxvt. Each sends its editing and function
// keys in its own way; each must reach the program as the same keys.
#include <gtest/gtest.h>

#include "e2e/support/pty_session.h"
#include "e2e/support/repeated.h"

namespace nimbrel::e2e {
namespace {

// The keys of one terminal type, as its terminal sends them.
struct TerminalKeys {
  const char* term;
  std::string_view home;
  std::string_view end;
  std::string_view left;
  std::string_view del;
  std::string_view f1;
};

constexpr TerminalKeys kTerminals[] = {
    {"xterm-256color", "\x1b[H", "\x1b[F", "\x1b[D", "\x1b[3~", "\x1bOP"},
    {"xterm", "\x1bOH", "\x1bOF", "\x1bOD", "\x1b[3~", "\x1bOP"},  // cursor keys in SS3 form
    {"linux", "\x1b[1~", "\x1b[4~", "\x1b[D", "\x1b[3~", "\x1b[[A"},
    {"screen", "\x1b[1~", "\x1b[4~", "\x1b[D", "\x1b[3~", "\x1bOP"},
    {"screen-256color", "\x1b[1~", "\x1b[4~", "\x1bOD", "\x1b[3~", "\x1bOP"},
    {"tmux-256color", "\x1b[1~", "\x1b[4~", "\x1b[D", "\x1b[3~", "\x1bOP"},
    {"rxvt-unicode-256color", "\x1b[7~", "\x1b[8~", "\x1b[D", "\x1b[3~", "\x1b[11~"},
};

// At the Celsius prompt: "05", a 2 put before it, its last digit taken away
// again, and a function key that does nothing there: 20 degrees.
void TypeTwentyWithEditingKeys(PtySession& session, const TerminalKeys& keys) {
  session.SendKeys("05");
  session.SendKeys(keys.home);
  session.SendKeys("2");
  session.SendKeys(keys.end);
  session.SendKeys(keys.left);
  session.SendKeys(keys.del);
  session.SendKeys(keys.f1);
  session.SendKeys(key::kEnter);
}

TEST(TerminalTypesEndToEnd, EachTerminalsKeysEditALineAndLeaveTheResult) {
  for (const TerminalKeys& keys : kTerminals) {
    SCOPED_TRACE(keys.term);
    PtySession session;
    session.SetEnv("TERM", keys.term);
    ASSERT_TRUE(session.StartAtMainMenu());
    EXPECT_EQ(session.RowText(1), "╔" + Repeated("═", 78) + "╗");
    session.SendKeys("c");
    ASSERT_TRUE(session.WaitForText(9, "Enter degrees Celsius: "));
    TypeTwentyWithEditingKeys(session, keys);
    ASSERT_TRUE(session.WaitForText(11, "20 °C equals 68 °F"));
    EXPECT_EQ(session.Foreground(11, 24), 4);
    ASSERT_TRUE(session.WaitForText(22, "  Press any key to return to menu..."));
    session.SendKeys(keys.f1);  // any key, a function key too, goes back
    ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
    EXPECT_EQ(session.Bells(), 0);
    session.SendKeys("q");
    EXPECT_EQ(session.WaitForExit(), 0);
    EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  }
}

TEST(TerminalTypesEndToEnd, TheLinuxConsoleOutsideAUtf8LocaleGetsAsciiLookAlikes) {
  PtySession session;
  session.SetEnv("TERM", "linux");
  session.SetEnv("LANG", "C");
  session.SetEnv("LC_ALL", "C");
  ASSERT_TRUE(session.StartAtMainMenu());
  EXPECT_EQ(session.RowText(1), "+" + std::string(78, '=') + "+");
  session.SendKeys("c");
  ASSERT_TRUE(session.WaitForText(9, "Enter degrees Celsius: "));
  TypeTwentyWithEditingKeys(session, kTerminals[2]);
  ASSERT_TRUE(session.WaitForText(11, "20 oC equals 68 oF"));
  // Nothing but ASCII reached the terminal.
  for (unsigned char byte : session.Output()) ASSERT_LT(byte, 0x80);
}

TEST(TerminalTypesEndToEnd, TypesThatNameNoUsableTerminalAreRefused) {
  struct Case {
    std::string term;
    std::string_view message;
  };
  const Case cases[] = {
      {"unknown", "nimbrel: the terminal type \"unknown\" cannot show a full screen"},
      {"emacs", "nimbrel: the terminal type \"emacs\" cannot show a full screen"},
      {"xterm\x1b[2J", "nimbrel: the terminal type in TERM is not a known kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    PtySession session;
    session.SetEnv("TERM", c.term);
    session.Start();
    EXPECT_EQ(session.WaitForExit(), 2);
    EXPECT_EQ(session.Output(), std::string(c.message) + "\r\n");
    EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  }
}

}  // namespace
}  // namespace nimbrel::e2e
