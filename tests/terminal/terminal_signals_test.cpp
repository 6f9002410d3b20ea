#include "terminal/terminal_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include "console/end_request.h"

namespace nimbrel {
namespace {

// Lets the signals the host waits for through for a moment, as its wait for
// keys does.
void WaitAMoment(const TerminalSignals& signals) {
  const timespec no_time{};
  ppoll(nullptr, 0, &no_time, &signals.wait_mask());
}

// A request to end is noted the moment it comes, whatever the program is
// doing, so a long loop that looks at it ends at once.
TEST(TerminalSignals, ARequestToEndIsNotedAtOnceOutsideAnyWait) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGRTMIN}) {
    const TerminalSignals signals;
    EXPECT_EQ(EndRequested(), 0);
    raise(signal_number);
    EXPECT_EQ(EndRequested(), signal_number);
    try {
      EndIfRequested();
      ADD_FAILURE() << "no end for signal " << signal_number;
    } catch (const ProgramInterrupted& interrupted) {
      EXPECT_EQ(interrupted.signal_number, signal_number);
      EXPECT_EQ(interrupted.exit_status, 128 + signal_number);
    }
    ForgetEndRequest();
  }
}

// Held back while the host looks at the request and goes to sleep, a
// request that comes meanwhile arrives with the sleep, so it cannot be
// missed between the look and the sleep.
TEST(TerminalSignals, ARequestHeldBackArrivesWithTheWait) {
  const TerminalSignals signals;
  {
    const TerminalSignals::EndRequestsHeld held(signals);
    raise(SIGTERM);
    EXPECT_EQ(EndRequested(), 0);
    WaitAMoment(signals);
    EXPECT_EQ(EndRequested(), SIGTERM);
  }
  ForgetEndRequest();
}

// A suspend or a resize waits for the host's next wait for keys, and is
// then taken once.
TEST(TerminalSignals, SuspendAndResizeAreTakenAtTheWaitOnce) {
  TerminalSignals signals;
  raise(SIGWINCH);
  EXPECT_FALSE(signals.TakeRedrawRequest());
  WaitAMoment(signals);
  EXPECT_TRUE(signals.TakeRedrawRequest());
  EXPECT_FALSE(signals.TakeRedrawRequest());
  raise(SIGTSTP);
  EXPECT_FALSE(signals.TakeSuspendRequest());
  WaitAMoment(signals);
  EXPECT_TRUE(signals.TakeSuspendRequest());
  EXPECT_FALSE(signals.TakeSuspendRequest());
  EXPECT_EQ(EndRequested(), 0);
}

}  // namespace
}  // namespace nimbrel
