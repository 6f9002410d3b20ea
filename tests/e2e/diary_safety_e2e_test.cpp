// The diary file kept whole when writing it goes wrong: a limit on the size
// of files that the next day would cross, and the program killed while it
// adds days.
#include <gtest/gtest.h>
#include <signal.h>

#include <random>
#include <set>
#include <string>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

// The add screen's answers for one day of December '93, and that day as
// the diary file holds it.
std::string DayKeys(int day) {
  return "12\r" + std::to_string(day) + "\r93\r52\r38\r30.12\r45\r40\r\r";
}

std::string DayLine(int day) {
  return "\"12\",\"" + std::to_string(day) +
         "\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n";
}

const std::string kEarlier = DayLine(1) + DayLine(2);

// A write that would make the file larger than the limit fails as a full
// disk: the day is taken back whole and the program goes on. The program
// itself must not be ended by the limit's signal; it is handed over
// ignored here as a parent such as nohup may hand it over.
TEST(DiarySafetyEndToEnd, ADayPastTheFileSizeLimitIsTakenBackAsADiskFull) {
  PtySession session;
  session.PutFile("weather.dat", kEarlier);
  session.LimitFileSize(kEarlier.size() + 20);
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a1");
  ASSERT_TRUE(session.WaitForText(16, "Month : "));
  session.SendKeys(DayKeys(3));
  ASSERT_TRUE(session.WaitForText(5, "  Disk full...nuke some other files and try again"));
  EXPECT_EQ(session.RowText(2).substr(0, 33), "  ********  ERROR # 61   ********");
  EXPECT_EQ(session.ReadFile("weather.dat"), kEarlier);
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// The program killed at random moments while it adds days, a few hundred
// times over the same file: every line of it is always a whole earlier
// line or a whole new day.
TEST(DiarySafetyEndToEnd, KilledWhileAddingDaysTheFileHoldsOnlyWholeDays) {
  constexpr int kKills = 200;
  constexpr int kDaysTyped = 12;
  std::set<std::string> days;
  std::string keys;
  for (int day = 10; day < 10 + kDaysTyped; ++day) {
    days.insert(DayLine(day));
    keys += DayKeys(day);
  }
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> moment(0, 25);
  std::string file = kEarlier;
  for (int kill = 0; kill < kKills; ++kill) {
    PtySession session;
    session.PutFile("weather.dat", file);
    session.Start();
    ASSERT_TRUE(session.WaitForText(22, "  Press any key to continue..."));
    session.SendKeys(" a1" + keys);
    session.Watch(Milliseconds{moment(random)});
    session.KillAtOnce();

    const std::string after = session.ReadFile("weather.dat");
    ASSERT_TRUE(after.starts_with(file)) << "after kill " << kill;
    for (std::size_t start = file.size(); start < after.size();) {
      const std::size_t end = after.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << "a part of a day after kill " << kill;
      ASSERT_TRUE(days.count(after.substr(start, end + 2 - start)))
          << "after kill " << kill << ": " << after.substr(start);
      start = end + 2;
    }
    file = after;
  }
}

}  // namespace
}  // namespace nimbrel::e2e
