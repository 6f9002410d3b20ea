// The program answers at once. Whatever it is doing (a year search through
// a long diary, the wait for a diary another program holds, the wait for
// the print spooler), Ctrl-C, SIGTERM and SIGHUP end it at once: it dies of
// the signal, the terminal given back, the spooler stopped and no line left
// half written. A printed copy reaches the spooler whole or not at all, and
// a printer fault is shown once for its copy. Keys typed ahead never act
// unseen: an error screen waits for a key pressed once it shows, and
// refused keys do not stack up notices.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

namespace fs = std::filesystem;

// The lowest row of the text area holding any text: a listing's prompt. (A
// hidden cursor says nothing: it stays where the last cell was written.)
std::string LowestText(const PtySession& session) {
  for (int row = 24; row >= 1; --row) {
    std::string text = session.RowText(row);
    if (text.find_first_not_of(' ') != std::string::npos) return text;
  }
  return {};
}
using Clock = std::chrono::steady_clock;

// Generous beside the moment the program takes, so a loaded machine does
// not fail the test; a wait that ignores the request takes many seconds.
constexpr Milliseconds kAtOnce{1000};

struct EndRequest {
  const char* name;
  int signal_number;
  bool typed;  // Ctrl-C typed at the terminal rather than a signal sent
};

const EndRequest kEndRequests[] = {
    {"CtrlC", SIGINT, true},
    {"SIGTERM", SIGTERM, false},
    {"SIGHUP", SIGHUP, false},
};

const std::string kDay =
    "\"12\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n";

std::string Days(int count) {
  std::string days;
  for (int i = 0; i < count; ++i) days += kDay;
  return days;
}

// Sends the request and expects the program to die of it within moments,
// with the terminal as it was before.
void ExpectEndsAtOnce(PtySession& session, const EndRequest& request) {
  const auto sent = Clock::now();
  if (request.typed) {
    session.SendKeys(key::kCtrlC);
  } else {
    session.SendSignal(request.signal_number);
  }
  EXPECT_EQ(session.WaitForExit(), 128 + request.signal_number);
  EXPECT_LT(Clock::now() - sent, kAtOnce);
  EXPECT_TRUE(session.DiedOfSignal());
  EXPECT_EQ(session.SttyNow(), session.SttyBefore());
}

// A stand-in spooler in a folder of its own, which is all of PATH: `body`
// runs as its `lp`, and `lp.pid` names it once it runs.
fs::path InstallSpooler(PtySession& session, const std::string& body) {
  const fs::path folder = session.folder() / "spooler";
  fs::create_directories(folder);
  std::ofstream(folder / "lp") << "#!/bin/sh\necho $$ > \"$0.pid\"\n" << body;
  fs::permissions(folder / "lp", fs::perms::owner_all);
  session.SetEnv("PATH", folder.string());
  return folder;
}

// Waits until `file` exists, taking in what the program shows meanwhile.
bool AwaitFile(PtySession& session, const fs::path& file) {
  for (const auto give_up = Clock::now() + kPatience; Clock::now() < give_up;) {
    if (fs::exists(file)) return true;
    session.Watch(Milliseconds{10});
  }
  return fs::exists(file);
}

bool Runs(const fs::path& pid_file) {
  std::ifstream file(pid_file);
  pid_t pid = 0;
  return file >> pid && pid > 0 && ::kill(pid, 0) == 0;
}

// From the main menu to a forecast that asks for a printed copy, up to the
// spooler's start.
void PrintAForecast(PtySession& session, const fs::path& spooler) {
  session.SendKeys("g30\rr\r45\r8\r1\ry\r");
  ASSERT_TRUE(session.WaitForText(18, "  Press any key when ready..."));
  session.SendKeys(" ");
  ASSERT_TRUE(AwaitFile(session, spooler / "lp.pid"));
}

class AnsweringAtOnce : public ::testing::TestWithParam<EndRequest> {};

// A search that matches nothing reads the whole diary; asked to end part-way
// through, the program never gets to say it found nothing.
TEST_P(AnsweringAtOnce, DuringAYearSearchThroughALongDiary) {
  PtySession session;
  {
    std::ofstream diary(session.folder() / "weather.dat", std::ios::binary);
    const std::string block = Days(16'384);  // 1 MiB
    for (int i = 0; i < 256; ++i) diary << block;
  }
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a3");
  ASSERT_TRUE(session.WaitForText(14, "Year to find, 19-"));
  session.SendKeys("00\r");
  ASSERT_TRUE(session.WaitForText(15, "Print a copy, y/N : "));
  session.SendKeys("\r");
  session.Watch(Milliseconds{50});
  ExpectEndsAtOnce(session, GetParam());
  EXPECT_EQ(session.Output().find("No match found"), std::string::npos);
}

// Another program holds the diary's lock, so the new day waits for it; the
// request ends the wait, and the diary is left as it was.
TEST_P(AnsweringAtOnce, WhileADayWaitsForTheDiarysLock) {
  PtySession session;
  session.PutFile("weather.dat", kDay);
  const int holder = ::open((session.folder() / "weather.dat").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a1");
  ASSERT_TRUE(session.WaitForText(16, "Month : "));
  session.SendKeys("12\r26\r93\r52\r38\r30.12\r45\r40\r\r");
  ASSERT_TRUE(session.WaitUntilKeysRead(kPatience));
  session.Watch(Milliseconds{300});
  ExpectEndsAtOnce(session, GetParam());
  EXPECT_EQ(session.ReadFile("weather.dat"), kDay);
  ::close(holder);
}

// A spooler that never ends is stopped along with the program.
TEST_P(AnsweringAtOnce, WhileTheSpoolerPrints) {
  PtySession session;
  session.PutFile("nimb.cfg", "\"Reno\",\"1\"\r\n");
  const fs::path spooler = InstallSpooler(session, "exec /bin/sleep 60\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  PrintAForecast(session, spooler);
  ExpectEndsAtOnce(session, GetParam());
  EXPECT_FALSE(Runs(spooler / "lp.pid"));
}

INSTANTIATE_TEST_SUITE_P(EachRequest, AnsweringAtOnce, ::testing::ValuesIn(kEndRequests),
                         [](const ::testing::TestParamInfo<EndRequest>& info) {
                           return std::string(info.param.name);
                         });

// The terminal's window closed while a copy is printed: the program ends
// by the hang-up at once, and the spooler with it.
TEST(AnsweringAtOnceEndToEnd, WhenTheTerminalClosesDuringAPrint) {
  PtySession session;
  session.PutFile("nimb.cfg", "\"Reno\",\"1\"\r\n");
  const fs::path spooler = InstallSpooler(session, "exec /bin/sleep 60\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  PrintAForecast(session, spooler);
  const auto closed = Clock::now();
  session.HangUp();
  EXPECT_EQ(session.WaitForExit(), 128 + SIGHUP);
  EXPECT_LT(Clock::now() - closed, kAtOnce);
  EXPECT_FALSE(Runs(spooler / "lp.pid"));
}

// Killed in the middle of a listing's copy, the program has handed nothing
// to the spooler: no part of the copy is ever printed.
TEST(PrintedCopyEndToEnd, AListingKilledPartWayPrintsNothing) {
  PtySession session;
  session.PutFile("weather.dat", Days(40));
  const fs::path spooler = InstallSpooler(session, "/bin/cat > \"$0.out\"\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a4");
  ASSERT_TRUE(session.WaitForText(21, "Print a copy, y/N : "));
  session.SendKeys("y\r");
  ASSERT_TRUE(session.WaitForScreen(
      [&] { return LowestText(session).starts_with("  Press any key for more"); },
      "the first page's pause"));
  session.KillAtOnce();
  EXPECT_FALSE(fs::exists(spooler / "lp.pid"));
  EXPECT_FALSE(fs::exists(spooler / "lp.out"));
}

// A spooler that takes its time with a listing's copy: while it runs, the
// screen shows the listing to its last record and its prompt, and a key
// pressed meanwhile answers that prompt once the copy is taken, whole.
TEST(PrintedCopyEndToEnd, TheWholeListingShowsWhileTheSpoolerTakesItsTime) {
  PtySession session;
  std::string december;
  for (int day = 1; day <= 20; ++day) {
    december += "\"12\",\"" + std::to_string(day) + kDay.substr(8);
  }
  session.PutFile("weather.dat", december);
  const fs::path spooler = InstallSpooler(
      session, "/bin/cat > \"$0.out\"\nwhile [ ! -e \"$0.go\" ]; do /bin/sleep 0.05; done\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a4");
  ASSERT_TRUE(AnswerWhenAsked(session, 21, "Print a copy, y/N : ", "y"));
  ASSERT_TRUE(session.WaitForScreen(
      [&] { return LowestText(session).starts_with("  Press any key for more"); },
      "the first page's pause"));
  session.SendKeys(" ");
  ASSERT_TRUE(AwaitFile(session, spooler / "lp.pid"));
  ASSERT_TRUE(session.WaitForScreen(
      [&] { return LowestText(session).starts_with(" Press any key for menu"); },
      "the prompt under the last record"));
  int prompt = 24;
  while (prompt > 2 && !session.RowText(prompt).starts_with(" Press any key for menu")) --prompt;
  EXPECT_EQ(session.RowText(prompt - 2).substr(0, 10), " 12-20-93 ");
  session.SendKeys(" ");
  session.Watch(Milliseconds{300});
  EXPECT_TRUE(LowestText(session).starts_with(" Press any key for menu"));
  EXPECT_TRUE(Runs(spooler / "lp.pid"));

  std::ofstream(spooler / "lp.go").flush();
  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  std::ifstream printed(spooler / "lp.out", std::ios::binary);
  const std::string copy{std::istreambuf_iterator<char>(printed), {}};
  EXPECT_NE(copy.find("\r\n 12-19-93 "), std::string::npos);
  EXPECT_NE(copy.find("\r\n 12-20-93 "), std::string::npos);
  EXPECT_NE(copy.find("  ~~~~~~~~~~~~~~~~~\r\n"), std::string::npos);
  session.SendKeys("5q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// A spooler that takes its time with a forecast's copy: while it runs, the
// screen shows the whole forecast and its prompt, and a key pressed
// meanwhile answers that prompt once the copy is taken.
TEST(PrintedCopyEndToEnd, TheWholeForecastShowsWhileTheSpoolerTakesItsTime) {
  PtySession session;
  session.PutFile("nimb.cfg", "\"Reno\",\"1\"\r\n");
  const fs::path spooler = InstallSpooler(
      session, "/bin/cat > \"$0.out\"\nwhile [ ! -e \"$0.go\" ]; do /bin/sleep 0.05; done\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  PrintAForecast(session, spooler);
  ASSERT_TRUE(session.WaitForText(22, "  Press any key to return to menu..."));
  EXPECT_EQ(session.TextAt(10, 1, 20), "              Reno's");
  session.SendKeys(" ");
  session.Watch(Milliseconds{300});
  EXPECT_NE(session.RowText(22).find("  Press any key to return to menu..."), std::string::npos);
  EXPECT_TRUE(Runs(spooler / "lp.pid"));

  std::ofstream(spooler / "lp.go").flush();
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  std::ifstream printed(spooler / "lp.out", std::ios::binary);
  const std::string copy{std::istreambuf_iterator<char>(printed), {}};
  EXPECT_NE(copy.find("Reno's 24 hour forecast for "), std::string::npos);
  EXPECT_NE(copy.find("  ~~~~~~~~~~~~~~~~~\r\n"), std::string::npos);
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// With `lp` linked to /bin/true, which takes nothing, the copy is lost: one
// device fault for it, and the listing goes on with one key a page.
TEST(PrintedCopyEndToEnd, ASpoolerThatTakesNothingIsOneDeviceFault) {
  PtySession session;
  session.PutFile("weather.dat", Days(100));
  const fs::path folder = session.folder() / "spooler";
  fs::create_directories(folder);
  fs::create_symlink("/bin/true", folder / "lp");
  session.SetEnv("PATH", folder.string());
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("a4");
  ASSERT_TRUE(session.WaitForText(21, "Print a copy, y/N : "));
  session.SendKeys("y\r");

  // The last page and its prompt show before the copy is handed over, so
  // the fault follows them; the prompt then stands again under the fault.
  int pages = 0;
  int faults = 0;
  const auto last_row = [&] { return LowestText(session); };
  const auto at_the_end = [&] {
    return faults > 0 && last_row().starts_with(" Press any key for menu");
  };
  const auto at_the_fault = [&] {
    return faults == 0 && session.RowText(2).starts_with("  ********  ERROR # 25");
  };
  for (int keys = 0; keys < 20; ++keys) {
    ASSERT_TRUE(session.WaitForScreen(
        [&] {
          return at_the_end() || at_the_fault() ||
                 last_row().starts_with("  Press any key for more");
        },
        "a page, the fault or the end"));
    if (at_the_end()) break;
    if (at_the_fault()) {
      EXPECT_EQ(session.TextAt(5, 1, 38), "  Device fault...could be your printer");
      ++faults;
    } else {
      ++pages;
    }
    session.SendKeys(" ");
    ASSERT_TRUE(session.WaitUntilKeysRead(kPatience));
    session.Watch(Milliseconds{100});
  }
  EXPECT_EQ(faults, 1);
  EXPECT_EQ(pages, 5);  // 100 lines, 19 a page
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(19, " Select a number"));
  session.SendKeys("5q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// Ten thousand refused keys held down or pasted at the menu, then Q: the
// refused keys are dropped as they come, and Q quits at once.
TEST(TypedAheadEndToEnd, TenThousandRefusedKeysThenQuitAtOnce) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys(std::string(10'000, 'x'));
  const auto last_refused = Clock::now();
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_LT(Clock::now() - last_refused, kAtOnce);
  EXPECT_LE(session.Bells(), 10'000);
}

// A paste too long for a typed line is a line buffer overflow; the rest of
// the paste, a Q in it, is dropped and never reaches the menu.
TEST(TypedAheadEndToEnd, TheRestOfATooLongPasteIsDropped) {
  PtySession session;
  ASSERT_TRUE(session.StartAtMainMenu());
  session.SendKeys("w");
  ASSERT_TRUE(session.WaitForText(8, "Enter the temp. in degrees F.: "));
  session.SendKeys(std::string(300, '5') + "q q q");
  ASSERT_TRUE(session.WaitForText(5, "  Line buffer overflow"));
  session.Watch(Milliseconds{300});
  EXPECT_EQ(session.TextAt(5, 1, 22), "  Line buffer overflow");
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  session.Watch(Milliseconds{300});
  EXPECT_EQ(session.TextAt(21, 12, 6), "<Q>uit");  // no farewell
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// A key pressed while the spooler is waited for was not meant for the
// error screen that follows: that screen waits for a key of its own.
TEST(TypedAheadEndToEnd, AKeyPressedDuringTheSpoolersWaitLeavesTheErrorScreenShown) {
  PtySession session;
  session.PutFile("nimb.cfg", "\"Reno\",\"1\"\r\n");
  const fs::path spooler = InstallSpooler(session, "/bin/sleep 0.5\nexit 1\n");
  ASSERT_TRUE(session.StartAtMainMenu());
  PrintAForecast(session, spooler);
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(5, "  Device unavailable"));
  session.Watch(Milliseconds{300});
  EXPECT_EQ(session.TextAt(5, 1, 20), "  Device unavailable");
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
}  // namespace nimbrel::e2e
