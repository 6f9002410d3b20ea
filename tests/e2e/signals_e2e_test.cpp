// Every signal that would end the program, sent while it waits at the main
// menu: it gives the terminal back as it was and ends with the signal's
// status, or, for the two it ignores, goes on as if nothing came. Each case
// runs twice: with the signal as a plain start leaves it, and inherited
// ignored and blocked from a parent.
#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

enum class Outcome { kEnds, kIgnored };

struct SignalCase {
  std::string name;
  int number;
  Outcome outcome;
  bool inherited_ignored = false;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<SignalCase> Cases() {
  const std::vector<SignalCase> signals = {
      {"HUP", SIGHUP, Outcome::kEnds},      {"INT", SIGINT, Outcome::kEnds},
      {"QUIT", SIGQUIT, Outcome::kEnds},    {"ILL", SIGILL, Outcome::kEnds},
      {"TRAP", SIGTRAP, Outcome::kEnds},    {"ABRT", SIGABRT, Outcome::kEnds},
      {"BUS", SIGBUS, Outcome::kEnds},      {"FPE", SIGFPE, Outcome::kEnds},
      {"USR1", SIGUSR1, Outcome::kEnds},    {"SEGV", SIGSEGV, Outcome::kEnds},
      {"USR2", SIGUSR2, Outcome::kEnds},    {"ALRM", SIGALRM, Outcome::kEnds},
      {"TERM", SIGTERM, Outcome::kEnds},    {"STKFLT", SIGSTKFLT, Outcome::kEnds},
      {"XCPU", SIGXCPU, Outcome::kEnds},    {"VTALRM", SIGVTALRM, Outcome::kEnds},
      {"PROF", SIGPROF, Outcome::kEnds},    {"IO", SIGIO, Outcome::kEnds},
      {"PWR", SIGPWR, Outcome::kEnds},      {"SYS", SIGSYS, Outcome::kEnds},
      {"RTMIN", SIGRTMIN, Outcome::kEnds},  {"RTMAX", SIGRTMAX, Outcome::kEnds},
      {"PIPE", SIGPIPE, Outcome::kIgnored}, {"XFSZ", SIGXFSZ, Outcome::kIgnored},
  };
  std::vector<SignalCase> cases;
  for (SignalCase c : signals) {
    cases.push_back(c);
    c.inherited_ignored = true;
    c.name += "_InheritedIgnoredAndBlocked";
    cases.push_back(c);
  }
  return cases;
}

void ExpectTerminalGivenBack(const PtySession& session) {
  EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_EQ(session.ForegroundInForce(), -1);  // the terminal's plain colours
  EXPECT_EQ(session.BackgroundInForce(), -1);
}

class SignalEndToEnd : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalEndToEnd, SentAtTheMenu) {
  const SignalCase& c = GetParam();
  PtySession session;
  if (c.inherited_ignored) session.InheritIgnoredAndBlocked(c.number);
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendSignal(c.number);
  if (c.outcome == Outcome::kEnds) {
    EXPECT_EQ(session.WaitForExit(), 128 + c.number);
    EXPECT_TRUE(session.DiedOfSignal());
    ExpectTerminalGivenBack(session);
    EXPECT_TRUE(session.Output().ends_with("\x1b[0m\x1b[?25h\r\n"));
    EXPECT_EQ(session.CursorColumn(), 1);  // the shell's prompt starts a fresh line
    return;
  }
  // Still answering: a refused key gets its notice, the menu comes back.
  session.SendKeys("x");
  ASSERT_TRUE(session.WaitForText(23, "Choose one of the available options."));
  ASSERT_TRUE(session.WaitForText(23, std::string(80, ' '), kPatienceWithPause));
  EXPECT_EQ(session.TextAt(21, 12, 6), "<Q>uit");
  EXPECT_NE(session.SttyNow(), session.SttyBefore());  // still raw
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_EQ(session.SttyNow(), session.SttyBefore());
  EXPECT_TRUE(session.CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(EverySignal, SignalEndToEnd, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace nimbrel::e2e
