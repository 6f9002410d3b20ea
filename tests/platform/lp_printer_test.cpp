#include "platform/lp_printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "console/end_request.h"

namespace nimbrel {
namespace {

namespace fs = std::filesystem;

// A folder of stand-in spoolers: each `lp` here is a small shell script that
// leaves what it was given in files beside itself.
class FakeSpooler : public ::testing::Test {
 protected:
  FakeSpooler() {
    std::string name = (fs::temp_directory_path() / "lp_printer_XXXXXX").string();
    folder_ = ::mkdtemp(name.data());
  }
  ~FakeSpooler() override { fs::remove_all(folder_); }

  // Writes `body` as an executable `lp` in `folder`.
  static void InstallLp(const fs::path& folder, const std::string& body) {
    fs::create_directories(folder);
    const fs::path script = folder / "lp";
    std::ofstream(script) << "#!/bin/sh\n" << body;
    fs::permissions(script, fs::perms::owner_all);
  }

  std::string Read(const std::string& name) const {
    std::ifstream file(folder_ / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  // Waits (a few seconds at most) until the script has left `name`.
  bool AwaitFile(const std::string& name) const {
    for (int i = 0; i < 500; ++i) {
      if (fs::exists(folder_ / name)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  fs::path folder_;
};

// Records its input, its arguments and where its output goes.
constexpr char kRecordingLp[] =
    "echo \"$#\" > \"$0.args\"\n"
    "out=$(/bin/readlink /proc/$$/fd/1) err=$(/bin/readlink /proc/$$/fd/2)\n"
    "echo \"$out\" > \"$0.stdout\"\n"
    "echo \"$err\" > \"$0.stderr\"\n"
    "echo 'request id is fake-1'\n"
    "/bin/cat > \"$0.part\" && /bin/mv \"$0.part\" \"$0.out\"\n";

TEST_F(FakeSpooler, HandsTheCopyToLpAsUtf8WithCrLfAndKeepsItsOutputOffTheScreen) {
  InstallLp(folder_, kRecordingLp);
  LpPrinter printer(folder_.string());
  ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
  EXPECT_EQ(printer.PrintLine("    The temperature is 25 degrees F."), PrinterFailure::kNone);
  EXPECT_EQ(printer.PrintLine(""), PrinterFailure::kNone);
  EXPECT_EQ(printer.PrintLine("\xC9\xCD\xBB \xB0\xB1\xB2 25\xF8 \x81\xE1\xFF"),
            PrinterFailure::kNone);
  EXPECT_EQ(printer.FinishCopy(), PrinterFailure::kNone);
  EXPECT_EQ(Read("lp.out"),
            "    The temperature is 25 degrees F.\r\n"
            "\r\n"
            "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 \xE2\x96\x91\xE2\x96\x92\xE2\x96\x93 25\xC2\xB0 "
            "\xC3\xBC\xC3\x9F\xC2\xA0\r\n");
  EXPECT_EQ(Read("lp.args"), "0\n");
  EXPECT_EQ(Read("lp.stdout"), "/dev/null\n");
  EXPECT_EQ(Read("lp.stderr"), "/dev/null\n");
}

TEST_F(FakeSpooler, EachCopyIsAJobOfItsOwn) {
  InstallLp(folder_, "/bin/cat >> \"$0.out\"\necho end >> \"$0.out\"\n");
  LpPrinter printer(folder_.string());
  for (const char* line : {"first", "second"}) {
    ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
    EXPECT_EQ(printer.PrintLine(line), PrinterFailure::kNone);
    EXPECT_EQ(printer.FinishCopy(), PrinterFailure::kNone);
  }
  EXPECT_EQ(Read("lp.out"), "first\r\nend\nsecond\r\nend\n");
}

TEST_F(FakeSpooler, ControlBytesReachThePaperAsTheirGlyphs) {
  InstallLp(folder_, "/bin/cat > \"$0.out\"\n");
  LpPrinter printer(folder_.string());
  ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
  EXPECT_EQ(printer.PrintLine("a\x1B[2Jb\x0C\x7F"), PrinterFailure::kNone);
  EXPECT_EQ(printer.FinishCopy(), PrinterFailure::kNone);
  EXPECT_EQ(Read("lp.out"), "a\xE2\x86\x90[2Jb\xE2\x99\x80\xE2\x8C\x82\r\n");
}

TEST_F(FakeSpooler, NoLpToStartIsDeviceUnavailable) {
  LpPrinter empty_folder(folder_.string());
  EXPECT_EQ(empty_folder.BeginCopy(), PrinterFailure::kUnavailable);
  LpPrinter no_path("");
  EXPECT_EQ(no_path.BeginCopy(), PrinterFailure::kUnavailable);
}

TEST_F(FakeSpooler, LpIsLookedForInOrderAndOnlyInAbsoluteFolders) {
  // Not executable, so passed over for the next folder's.
  fs::create_directories(folder_ / "a");
  std::ofstream(folder_ / "a" / "lp") << "#!/bin/sh\nexit 1\n";
  InstallLp(folder_ / "b", "/bin/cat > \"$0.out\"\n");
  InstallLp(folder_ / "c", "exit 1\n");
  LpPrinter printer((folder_ / "missing").string() + "::" + (folder_ / "a").string() + ":" +
                    (folder_ / "b").string() + ":" + (folder_ / "c").string());
  ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
  EXPECT_EQ(printer.PrintLine("x"), PrinterFailure::kNone);
  EXPECT_EQ(printer.FinishCopy(), PrinterFailure::kNone);
  EXPECT_EQ(Read("b/lp.out"), "x\r\n");

  // An lp in the working folder is never started through a relative entry.
  InstallLp(folder_, "/bin/cat > \"$0.out\"\n");
  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  LpPrinter relative(".:lp_printer_relative");
  EXPECT_EQ(relative.BeginCopy(), PrinterFailure::kUnavailable);
  fs::current_path(before);
}

// Prints one line, as a copy made of it, and answers with how the
// finishing went.
PrinterFailure PrintOneLine(LpPrinter& printer) {
  EXPECT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
  EXPECT_EQ(printer.PrintLine("line"), PrinterFailure::kNone);
  return printer.FinishCopy();
}

// A spooler that ends with a failure refused the job, whether it read the
// copy or not; one that ends well without taking all of it (lp linked to
// /bin/true) lost the copy: a device fault.
TEST_F(FakeSpooler, HowTheSpoolerEndsTellsHowTheCopyWent) {
  const std::pair<const char*, PrinterFailure> cases[] = {
      {"/bin/cat > /dev/null\nexit 3\n", PrinterFailure::kUnavailable},
      {"exit 1\n", PrinterFailure::kUnavailable},
      {"kill -9 $$\n", PrinterFailure::kUnavailable},
      {"exit 0\n", PrinterFailure::kFault},
      {"exec 0<&-\n", PrinterFailure::kFault},
      {"/bin/cat > /dev/null\n", PrinterFailure::kNone},
  };
  for (const auto& [lp, outcome] : cases) {
    SCOPED_TRACE(lp);
    InstallLp(folder_, lp);
    LpPrinter printer(folder_.string());
    EXPECT_EQ(PrintOneLine(printer), outcome);
  }
}

// The spooler starts only once the copy is complete, with all of it in
// hand, so a copy abandoned part-way never reaches it, and a long one
// reaches it whole.
TEST_F(FakeSpooler, OnlyAFinishedCopyReachesTheSpoolerAndThenWhole) {
  InstallLp(folder_, kRecordingLp);
  {
    LpPrinter printer(folder_.string());
    ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
    EXPECT_EQ(printer.PrintLine("half a forecast"), PrinterFailure::kNone);
    printer.CancelCopy();
    ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
    EXPECT_EQ(printer.PrintLine("abandoned as the program ends"), PrinterFailure::kNone);
  }
  EXPECT_FALSE(fs::exists(folder_ / "lp.args")) << "the spooler was started";

  LpPrinter printer(folder_.string());
  ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
  std::string expected;
  for (int i = 0; i < 20'000; ++i) {
    const std::string line = "line " + std::to_string(i) + std::string(40, '.');
    ASSERT_EQ(printer.PrintLine(line), PrinterFailure::kNone);
    expected += line + "\r\n";
  }
  EXPECT_FALSE(fs::exists(folder_ / "lp.args"));
  EXPECT_EQ(printer.FinishCopy(), PrinterFailure::kNone);
  EXPECT_EQ(Read("lp.out"), expected);
}

// The copy is held in TMPDIR under no name, so nothing of it is ever left
// behind; where no copy can be held, printing it is a device fault.
TEST_F(FakeSpooler, TheCopyIsHeldUnnamedInTmpdir) {
  InstallLp(folder_, "/bin/cat > \"$0.out\"\n");
  const fs::path held = folder_ / "held";
  fs::create_directories(held);
  ::setenv("TMPDIR", held.c_str(), 1);
  LpPrinter printer(folder_.string());
  ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
  EXPECT_EQ(printer.PrintLine("line"), PrinterFailure::kNone);
  EXPECT_TRUE(fs::is_empty(held));
  EXPECT_EQ(printer.FinishCopy(), PrinterFailure::kNone);
  EXPECT_EQ(Read("lp.out"), "line\r\n");

  ::setenv("TMPDIR", (folder_ / "missing").c_str(), 1);
  EXPECT_EQ(printer.BeginCopy(), PrinterFailure::kFault);
  EXPECT_EQ(printer.PrintLine("line"), PrinterFailure::kFault);
  ::unsetenv("TMPDIR");
}

// A spooler that does not end within its answer time is stopped and the
// copy dropped, whether it took the copy or not.
TEST_F(FakeSpooler, AStalledSpoolerTimesOutAndIsStopped) {
  constexpr std::chrono::milliseconds kAnswerTime{200};
  for (const char* lp : {"echo $$ > \"$0.pid\"\nexec /bin/sleep 60\n",
                         "echo $$ > \"$0.pid\"\n/bin/cat > /dev/null\nexec /bin/sleep 60\n"}) {
    SCOPED_TRACE(lp);
    fs::remove(folder_ / "lp.pid");
    InstallLp(folder_, lp);
    LpPrinter printer(folder_.string(), kAnswerTime);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PrintOneLine(printer), PrinterFailure::kTimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_TRUE(AwaitFile("lp.pid"));
    const pid_t spooler = std::stoi(Read("lp.pid"));
    EXPECT_NE(::kill(spooler, 0), 0) << "the stalled spooler still runs";
  }
}

// A request to end the program while the spooler runs ends the wait at
// once, the spooler stopped.
TEST_F(FakeSpooler, ARequestToEndStopsTheSpoolerAtOnce) {
  InstallLp(folder_, "echo $$ > \"$0.pid\"\nexec /bin/sleep 60\n");
  LpPrinter printer(folder_.string());
  ASSERT_EQ(printer.BeginCopy(), PrinterFailure::kNone);
  std::thread requester([this] {
    AwaitFile("lp.pid");
    RequestEnd(SIGTERM);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(printer.FinishCopy(), ProgramInterrupted);
  requester.join();
  ForgetEndRequest();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  const pid_t spooler = std::stoi(Read("lp.pid"));
  EXPECT_NE(::kill(spooler, 0), 0) << "the spooler still runs";
}

}  // namespace
}  // namespace nimbrel
