// Printed copies through a real print spooler: the built program in a
// terminal, the real `lp`, and the private scheduler that
// tests/print/private-spooler starts around this program, with a raw queue
// that keeps each job as a file and a queue that makes a PDF of it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/support/pty_session.h"
#include "support/run_to_end.h"

namespace nimbrel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr Milliseconds kJobPatience{30000};

fs::path PrintFolder() {
  const char* folder = std::getenv("NIMBREL_PRINT_FOLDER");
  return folder != nullptr ? folder : "";
}

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// What a tool prints, on its standard output and error.
std::string ToolOutput(std::vector<std::string> words) {
  const testing::RunResult result = testing::RunToEnd({.words = std::move(words)});
  return result.standard_output + result.standard_error;
}

// Waits until the scheduler holds no unfinished job and `done` holds.
::testing::AssertionResult WaitForJobs(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + kJobPatience;
  while (std::chrono::steady_clock::now() < give_up) {
    if (ToolOutput({"lpstat", "-o"}).empty() && done()) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(Milliseconds{100});
  }
  return ::testing::AssertionFailure() << "the spooler did not finish the job; still queued:\n"
                                       << ToolOutput({"lpstat", "-o"});
}

// Days enough that the full listing, printed at 6 lines an inch, fills three
// A4 pages whatever margins between 54 and 80 lines a page leave.
constexpr int kDays = 150;
constexpr int kDaysAScreen = 19;

std::string LongDiary() {
  std::string diary;
  for (int day = 0; day < kDays; ++day) {
    diary += "\"" + std::to_string(1 + day / 28) + "\",\"" + std::to_string(1 + day % 28) +
             "\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\" T\",\" N\"\r\n";
  }
  return diary;
}

::testing::AssertionResult PrintForecast(PtySession& session) {
  session.PutFile("nimb.cfg", "\"\",\"\"\r\n");
  if (auto at_menu = session.StartAtMainMenu(); !at_menu) return at_menu;
  const std::vector<std::pair<int, std::string_view>> questions = {
      {9, "What city or town do you live in : "},
      {12, "Enter barometer reading in inches of mercury: "},
      {15, "Is the barometer R)ising, F)alling, or S)teady  "},
      {18, "What is the current temperature, F. : "},
      {9, "What direction is the wind coming from ?"},
      {7, "Enter Sky Conditions:"},
      {17, "printed copy"},
      {18, "  Press any key when ready..."},
      {22, "  Press any key to return to menu..."}};
  const std::vector<std::string_view> answers = {"Reno\r", "30\r", "r\r", "45\r", "8\r",
                                                 "1\r",    "y\r",  " ",   " "};
  session.SendKeys("g");
  for (std::size_t step = 0; step < questions.size(); ++step) {
    if (auto asked = session.WaitForText(questions[step].first, questions[step].second); !asked) {
      return asked;
    }
    session.SendKeys(answers[step]);
  }
  return session.WaitForText(21, "<Q>uit");
}

::testing::AssertionResult PrintFullListing(PtySession& session) {
  session.PutFile("weather.dat", LongDiary());
  if (auto at_menu = session.StartAtMainMenu(); !at_menu) return at_menu;
  session.SendKeys("a");
  if (auto menu = session.WaitForText(19, " Select a number"); !menu) return menu;
  session.SendKeys("4");
  if (auto asked = session.WaitForText(21, "Print a copy, y/N : "); !asked) return asked;
  session.SendKeys("y\r");
  // A key for each pause after a screenful of days, and one for the menu,
  // typed ahead.
  session.SendKeys(std::string(kDays / kDaysAScreen + 1, ' '));
  if (auto menu = session.WaitForText(19, " Select a number"); !menu) return menu;
  session.SendKeys("5");
  return session.WaitForText(21, "<Q>uit");
}

struct Document {
  std::string_view name;
  ::testing::AssertionResult (*print)(PtySession&);
  std::string_view first_text;  // a line the copy must hold
  int pages;                    // on A4 at 6 lines an inch
};

const Document kDocuments[] = {
    {"forecast", PrintForecast, "Reno's 24 hour forecast for ", 1},
    {"full diary listing", PrintFullListing, " Date       High   Low   Baro     Dry   Wet", 3},
};

// Runs the program with `queue` as its printer, prints the document and
// quits. The `lp` it finds first passes the copy on to the real one and
// keeps what it was given in `sent`.
void PrintThrough(const Document& document, const std::string& queue, std::string& sent) {
  PtySession session;
  const fs::path spooler = session.folder() / "spooler";
  fs::create_directories(spooler);
  std::ofstream(spooler / "lp") << "#!/bin/sh\n/usr/bin/tee \"$0.sent\" | /usr/bin/lp \"$@\"\n";
  fs::permissions(spooler / "lp", fs::perms::owner_all);
  session.SetEnv("PATH", spooler.string() + ":/usr/bin:/bin");
  session.SetEnv("PRINTER", queue);
  ASSERT_TRUE(document.print(session));
  session.SendKeys("q");
  ASSERT_EQ(session.WaitForExit(), 0);
  sent = FileBytes(spooler / "lp.sent");
  ASSERT_NE(sent.find(document.first_text), std::string::npos) << sent;
}

class PrintThroughSpooler : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(PrintFolder().empty())
        << "no private spooler: run this through tests/print/private-spooler (make test-print)";
  }
};

TEST_F(PrintThroughSpooler, RawQueueKeepsExactlyTheCopySent) {
  const fs::path copy = PrintFolder() / "raw" / "copy";
  for (const Document& document : kDocuments) {
    SCOPED_TRACE(document.name);
    fs::remove(copy);
    std::string sent;
    ASSERT_NO_FATAL_FAILURE(PrintThrough(document, "nimbrel-raw", sent));
    ASSERT_TRUE(WaitForJobs([&] { return fs::exists(copy); }));
    EXPECT_EQ(FileBytes(copy), sent);
  }
}

TEST_F(PrintThroughSpooler, PdfQueueMakesAReadablePdfOfTheExpectedPages) {
  const fs::path pdfs = PrintFolder() / "pdf";
  for (const Document& document : kDocuments) {
    SCOPED_TRACE(document.name);
    for (const auto& old : fs::directory_iterator(pdfs)) fs::remove(old.path());
    std::string sent;
    ASSERT_NO_FATAL_FAILURE(PrintThrough(document, "nimbrel-pdf", sent));
    ASSERT_TRUE(WaitForJobs([&] { return !fs::is_empty(pdfs); }));
    const fs::path pdf = fs::directory_iterator(pdfs)->path();
    const std::string info = ToolOutput({"pdfinfo", pdf.string()});
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages: +(\\d+)"))) << info;
    EXPECT_EQ(std::stoi(pages[1].str()), document.pages) << info;
  }
}

}  // namespace
}  // namespace nimbrel::e2e
