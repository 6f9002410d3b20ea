// The diary file kept whole when writing it goes wrong: a limit on the size
// of files that the next day would cross, a full disk, and the program
// killed while it adds days; and no day lost or hidden when other programs
// replace, remove, mark or cut the file, or allow it only to grow.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "e2e/support/plain_run.h"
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

// Opens the add screen from the main menu.
::testing::AssertionResult OpenTheAddScreen(PtySession& session) {
  if (auto started = session.StartAtMainMenu(); !started) return started;
  session.SendKeys("a1");
  return session.WaitForText(16, "Month : ");
}

// Types one day at the add screen and waits until it is taken.
::testing::AssertionResult AddDay(PtySession& session, int day) {
  session.SendKeys(DayKeys(day));
  return session.WaitForText(14, "Last date entered was 12-" + std::to_string(day) + "-93");
}

// Leaves the add screen and the program.
void LeaveAndQuit(PtySession& session) {
  session.SendKeys("q\r5");
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// `command` run by the shell in the session's folder, as another program
// working on the files meanwhile.
void Meanwhile(const PtySession& session, const std::string& command) {
  const PlainRun run = RunInShell(command, session.folder().string());
  ASSERT_EQ(run.exit_status, 0) << command << ": " << run.standard_error;
}

// The diary's records as `nimbrel export` gives them, one CSV line each.
std::string Exported(const PtySession& session) {
  const PlainRun run = RunInShell("\"$0\" export", session.folder().string());
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  return run.standard_output;
}

std::string ExportedDay(int record, int day) {
  return std::to_string(record) + ",1993-12-" + (day < 10 ? "0" : "") + std::to_string(day) +
         ",12," + std::to_string(day) + ",93,52,38,30.12,45,40,0.0,---\r\n";
}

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

// Each day goes into the file that the name weather.dat names when the day
// is written: the file `sed -i` wrote in the old one's place, then a new
// one where the file was removed.
TEST(DiarySafetyEndToEnd, EachDayGoesIntoTheFileTheNameNamesThen) {
  PtySession session;
  session.PutFile("weather.dat", kEarlier);
  ASSERT_TRUE(OpenTheAddScreen(session));
  ASSERT_TRUE(AddDay(session, 3));
  Meanwhile(session, "sed -i 's/\"30.12\"/\"30.15\"/' weather.dat");
  ASSERT_TRUE(AddDay(session, 4));
  std::string edited = kEarlier + DayLine(3);
  for (std::size_t at; (at = edited.find("30.12")) != std::string::npos;) edited[at + 4] = '5';
  EXPECT_EQ(session.ReadFile("weather.dat"), edited + DayLine(4));
  Meanwhile(session, "rm weather.dat");
  ASSERT_TRUE(AddDay(session, 5));
  EXPECT_EQ(session.ReadFile("weather.dat"), DayLine(5));
  LeaveAndQuit(session);
}

// Days added by the shell after the end mark an old editor left, and days
// in the program after them: all of them are kept and read, the mark
// passed over; a Ctrl-Z typed inside a field stays part of it.
TEST(DiarySafetyEndToEnd, DaysAfterAnEndMarkAreKeptAndRead) {
  PtySession session;
  const std::string marked = DayLine(1) + "\x1A";
  session.PutFile("weather.dat", marked);
  Meanwhile(session, "printf '%s' '" + DayLine(2) + "' >> weather.dat");
  ASSERT_TRUE(OpenTheAddScreen(session));
  ASSERT_TRUE(AddDay(session, 3));
  EXPECT_EQ(session.ReadFile("weather.dat"), marked + DayLine(2) + DayLine(3));
  LeaveAndQuit(session);
  EXPECT_TRUE(
      Exported(session).ends_with(ExportedDay(1, 1) + ExportedDay(2, 2) + ExportedDay(3, 3)));
}

// An editor's end mark with a tab after it, as one that pads its last line
// leaves it: the full listing shows every day and its prompt, a day added
// at the screen goes over the mark and its tab, and the commands read the
// same days and add the next one where the screen did.
TEST(DiarySafetyEndToEnd, AnEndMarkThatATabFollowsEndsTheDiary) {
  PtySession session;
  session.PutFile("weather.dat", kEarlier + "\x1A\t");
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a4");
  ASSERT_TRUE(AnswerWhenAsked(session, 21, "Print a copy, y/N : ", ""));
  ASSERT_TRUE(session.WaitForText(12, " Press any key for menu..."));
  EXPECT_EQ(session.TextAt(10, 2, 10), "12-2 -93  ");
  session.SendKeys(" 1");
  ASSERT_TRUE(session.WaitForText(16, "Month : "));
  ASSERT_TRUE(AddDay(session, 3));
  LeaveAndQuit(session);
  EXPECT_EQ(session.ReadFile("weather.dat"), kEarlier + DayLine(3));

  session.PutFile("weather.dat", kEarlier + "\x1A\t");
  EXPECT_TRUE(Exported(session).ends_with("\r\n" + ExportedDay(1, 1) + ExportedDay(2, 2)));
  Meanwhile(session,
            "\"$0\" add --date 1993-12-03 --high 52 --low 38 --barometer 30.12 "
            "--dry-bulb 45 --wet-bulb 40 --precip 0");
  EXPECT_EQ(session.ReadFile("weather.dat"), kEarlier + DayLine(3));
}

// The last record cut short, as a crash of another program leaves it: the
// day added after it reads back as a record of its own, and the cut record
// as what it held, with every earlier byte as it was.
TEST(DiarySafetyEndToEnd, ADayAfterACutShortRecordReadsAsItsOwn) {
  PtySession session;
  const std::string cut = kEarlier + "\"12\",\"9\",\"93\",\"29.";
  session.PutFile("weather.dat", cut);
  ASSERT_TRUE(OpenTheAddScreen(session));
  ASSERT_TRUE(AddDay(session, 3));
  LeaveAndQuit(session);
  EXPECT_TRUE(session.ReadFile("weather.dat").starts_with(cut));
  EXPECT_TRUE(Exported(session).ends_with(ExportedDay(2, 2) + "3,1993-12-09,12,9,93,,,29.,,,,\r\n" +
                                          ExportedDay(4, 3)));
}

// The first day on a full disk, or past the file-size limit, leaves no new
// empty diary behind: the file the add screen created goes again.
TEST(DiarySafetyEndToEnd, TheFirstDayOnAFullDiskLeavesNoNewFile) {
  {
    PtySession session;
    session.LimitFileSize(20);
    ASSERT_TRUE(OpenTheAddScreen(session));
    session.SendKeys(DayKeys(3));
    ASSERT_TRUE(session.WaitForText(5, "  Disk full...nuke some other files and try again"));
    EXPECT_FALSE(std::filesystem::exists(session.folder() / "weather.dat"));
  }
  PtySession session;
  const std::string folder = session.folder().string();
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no small file system of our own to fill: " << std::strerror(errno);
  }
  Meanwhile(session, "cat /dev/zero > filler 2>/dev/null; test -s filler");
  ASSERT_TRUE(OpenTheAddScreen(session));
  session.SendKeys(DayKeys(3));
  const bool failed = session.WaitForText(5, "  Disk full...nuke some other files and try again");
  const bool left = std::filesystem::exists(session.folder() / "weather.dat");
  session.KillAtOnce();
  ::umount2(folder.c_str(), MNT_DETACH);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(left);
}

// An append-only diary takes days at its end: its end mark stays, and is
// passed over once days follow it.
TEST(DiarySafetyEndToEnd, AnAppendOnlyDiaryTakesDaysAtItsEnd) {
  PtySession session;
  const std::string marked = kEarlier + "\x1A";
  session.PutFile("weather.dat", marked);
  if (RunInShell("chattr +a weather.dat 2>&1", session.folder().string()).exit_status != 0) {
    GTEST_SKIP() << "the file system cannot mark a file append-only";
  }
  // No step stops the test before the mark is taken off again: the folder
  // could not be removed with the file in it.
  EXPECT_TRUE(OpenTheAddScreen(session) && AddDay(session, 3) && AddDay(session, 4));
  LeaveAndQuit(session);
  Meanwhile(session, "chattr -a weather.dat");
  EXPECT_EQ(session.ReadFile("weather.dat"), marked + "\r\n" + DayLine(3) + DayLine(4));
  EXPECT_TRUE(Exported(session).ends_with(ExportedDay(3, 3) + ExportedDay(4, 4)));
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
