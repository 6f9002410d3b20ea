// Files that are no plain files, or hold more than entries: a FIFO in the
// diary's or the city file's place, and blank lines in the city file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "e2e/support/pty_session.h"

extern char** environ;

namespace nimbrel::e2e {
namespace {

// A FIFO named `name` in `folder`, and another program that holds it open
// for writing, having written `bytes`, and never closes it.
class HeldFifo {
 public:
  HeldFifo(const std::filesystem::path& folder, const std::string& name,
           const std::string& bytes = "") {
    const std::string path = (folder / name).string();
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    writer_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);  // a writer that keeps it open
    EXPECT_GE(writer_, 0);
    EXPECT_EQ(::write(writer_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  ~HeldFifo() { ::close(writer_); }
  HeldFifo(const HeldFifo&) = delete;
  HeldFifo& operator=(const HeldFifo&) = delete;

 private:
  int writer_ = -1;
};

::testing::AssertionResult ShowsPathFileAccessError(PtySession& session) {
  if (auto shown = session.WaitForText(5, "  Path/File access error"); !shown) return shown;
  if (session.RowText(2).substr(0, 33) != "  ********  ERROR # 75   ********") {
    return ::testing::AssertionFailure() << "row 2: " << session.RowText(2);
  }
  return ::testing::AssertionSuccess();
}

// The full-screen program opens regular files alone: a FIFO whose writer
// never closes it would hold a listing, the add screen or the forecast for
// ever, deaf to every key and signal.
TEST(FileKindsEndToEnd, TheScreensRefuseAFifoAsAPathFileAccessError) {
  struct Case {
    const char* file;
    const char* keys;  // from the main menu to the screen that opens the file
  };
  for (const Case& c : {Case{"weather.dat", "a4"}, Case{"weather.dat", "a1"},
                        Case{"weather.dat", "a2"}, Case{"nimb.cfg", "g"}}) {
    SCOPED_TRACE(std::string(c.file) + " after " + c.keys);
    PtySession session;
    const HeldFifo fifo(session.folder(), c.file, "\"12\",\"25\",\"93\"");
    ASSERT_TRUE(session.StartAtMainMenu());
    session.SendKeys(c.keys);
    ASSERT_TRUE(ShowsPathFileAccessError(session));
    session.SendKeys(" ");
    ASSERT_TRUE(session.WaitForText(21, "<Q>uit"));
    session.SendKeys("q");
    EXPECT_EQ(session.WaitForExit(), 0);
  }
}

// A command goes on reading a FIFO, as a pipe, while its writer holds it
// open; Ctrl-C (SIGINT) ends it at once, as any command.
TEST(FileKindsEndToEnd, ACommandReadingAFifoEndsAtOnceOnCtrlC) {
  PtySession folder;  // a fresh folder; the program is started here by hand
  const HeldFifo fifo(
      folder.folder(), "weather.dat",
      "\"12\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n");
  for (const char* command : {"summary", "export"}) {
    SCOPED_TRACE(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.folder().c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::string program = NIMBREL_BINARY;
    std::string word = command;
    char* argv[] = {program.data(), word.data(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);

    // Still reading, a while later: the FIFO is read, not refused.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0);
    ::kill(pid, SIGINT);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (ended == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "still running a second after Ctrl-C";
      continue;
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  }
}

// One extra line end typed into the city file in an editor, blank lines
// between its entries, or an end mark after them: the town is read, and
// the forecast asks for the barometer.
TEST(FileKindsEndToEnd, BlankLinesInTheCityFileAreNoEntry) {
  for (const char* bytes :
       {"\"Reno\",\"1\"\r\n\r\n", "\r\n\"Reno\",\"1\"\r\r\n  \r\n", "\"Reno\",\"1\"\r\n\x1A\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    PtySession session;
    session.PutFile("nimb.cfg", bytes);
    ASSERT_TRUE(session.StartAtMainMenu());
    session.SendKeys("g");
    ASSERT_TRUE(
        session.WaitForText(10, "              Enter barometer reading in inches of mercury: "));
    session.SendKeys("\x03");  // Ctrl-C ends the program at once
    EXPECT_TRUE(session.WaitForExit());
    EXPECT_EQ(session.ReadFile("nimb.cfg"), bytes);
  }
}

}  // namespace
}  // namespace nimbrel::e2e
