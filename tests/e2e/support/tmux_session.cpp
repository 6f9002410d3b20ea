/*
 * Drives the program in a detached tmux window by running the tmux client once for each operation,
 * all through Tmux(), which returns what the client printed. Start has to come first, since it
 * creates the server and the session that the other commands name as their target. The waits poll:
 * they ask tmux for the screen or the pane's state, compare, and sleep until the deadline. A tmux
 * command that fails is recorded as a test failure and the calling method carries on with the
 * output it got.
 */
#include "e2e/support/tmux_session.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/run_to_end.h"

namespace nimbrel::e2e {
namespace {

using Clock = std::chrono::steady_clock;
constexpr Milliseconds kPollEvery{20};
constexpr std::string_view kSessionName = "nimbrel";

// No status line, so all 25 rows are the program's; a window whose program
// has ended stays, so its last screen and exit status can still be read.
constexpr std::string_view kConfiguration =
    "set -g status off\n"
    "set -g remain-on-exit on\n";

std::filesystem::path MakeFolder() {
  // mkdtemp overwrites the X's in place, so it needs this writable string, which then holds the
  // real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "nimbrel-tmux-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a working folder: " << std::strerror(errno);
  }
  return pattern;
}

// The environment tmux and the program run with: nothing of the test's own
// terminal or tmux, a UTF-8 locale.
std::vector<std::string> ToolEnvironment() {
  std::vector<std::string> entries = {"LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
  for (const char* name : {"PATH", "HOME"}) {
    // A variable that is unset here is left out, as building a string from a null pointer is
    // undefined.
    if (const char* value = std::getenv(name)) entries.push_back(std::string(name) + "=" + value);
  }
  return entries;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Blank rows keep their place but the final newline adds none: "a\n\nb\n" gives "a", "", "b", so
  // row n is at index n - 1.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// The socket path is built from folder_, which works because folder_ is declared first and so
// initialised first.
TmuxSession::TmuxSession() : folder_(MakeFolder()), socket_((folder_ / "tmux.socket").string()) {
  std::ofstream(folder_ / "tmux.conf") << kConfiguration;
}

TmuxSession::~TmuxSession() {
  // Quiet, because the server may already be gone and that is no test failure.
  if (started_) Tmux({"kill-server"}, true);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

::testing::AssertionResult TmuxSession::Start() {
  // Set before tmux runs, so the destructor ends the server even if a later step of Start fails.
  started_ = true;
  // With -d no client attaches to give the window a size, so -x and -y set it. The configuration
  // is read when the server starts, hence -f only here.
  Tmux({"-f", (folder_ / "tmux.conf").string(), "new-session", "-d", "-s",
        std::string(kSessionName), "-x", "80", "-y", "25", "-c", folder_.string(), NIMBREL_BINARY});
  const std::string size = Tmux({"display-message", "-p", "-t", std::string(kSessionName),
                                 "#{window_width}x#{window_height}"});
  if (size != "80x25\n") {
    return ::testing::AssertionFailure() << "tmux made a window of " << size;
  }
  return ::testing::AssertionSuccess();
}

void TmuxSession::SendText(std::string_view text) {
  // With -l the text is typed letter by letter; otherwise "Home" would press the Home key.
  Tmux({"send-keys", "-t", std::string(kSessionName), "-l", std::string(text)});
}

void TmuxSession::SendKey(std::string_view name) {
  Tmux({"send-keys", "-t", std::string(kSessionName), std::string(name)});
}

::testing::AssertionResult TmuxSession::WaitForText(int row, std::string_view utf8,
                                                    Milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  std::vector<std::string> rows;
  for (;;) {
    // Looking before checking the deadline gives at least one look, even with zero patience, and
    // leaves the last screen for the failure message.
    rows = Capture();
    const bool shown =
        row <= static_cast<int>(rows.size()) && rows[row - 1].find(utf8) != std::string::npos;
    if (shown) return ::testing::AssertionSuccess();
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollEvery);
  }
  auto failure = ::testing::AssertionFailure();
  failure << "waited " << patience.count() << " ms for row " << row << " to contain \"" << utf8
          << "\"; tmux shows:\n";
  for (const std::string& shown_row : rows) failure << "|" << shown_row << "\n";
  return failure;
}

std::optional<int> TmuxSession::WaitForExit(Milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  for (;;) {
    const std::string state = Tmux({"display-message", "-p", "-t", std::string(kSessionName),
                                    "#{pane_dead} #{pane_dead_status}"});
    // A pane that ended with status 3 reads "1 3"; the status starts at offset 2. It can be asked
    // for only because remain-on-exit keeps the dead pane.
    if (state.starts_with("1 ")) return std::atoi(state.c_str() + 2);
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollEvery);
  }
  ADD_FAILURE() << "the program in tmux still runs after " << patience.count() << " ms";
  return std::nullopt;
}

std::vector<std::string> TmuxSession::Rows() {
  return Capture();
}

std::string TmuxSession::RowText(int row) {
  const std::vector<std::string> rows = Capture();
  return row <= static_cast<int>(rows.size()) ? rows[row - 1] : std::string();
}

std::string TmuxSession::RowWithColours(int row) {
  const std::string line = std::to_string(row - 1);
  const std::vector<std::string> rows = Capture({"-e", "-S", line, "-E", line});
  return rows.empty() ? std::string() : rows[0];
}

std::string TmuxSession::TerminalType() {
  std::string type = Tmux({"show-options", "-g", "-v", "default-terminal"});
  while (!type.empty() && type.back() == '\n') type.pop_back();
  return type;
}

std::vector<std::string> TmuxSession::Capture(const std::vector<std::string>& options) {
  std::vector<std::string> arguments = {"capture-pane", "-p", "-t", std::string(kSessionName)};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return Lines(Tmux(arguments));
}

std::string TmuxSession::Tmux(const std::vector<std::string>& arguments, bool quiet) {
  // The session's own socket keeps these commands away from any tmux server the user runs.
  std::vector<std::string> words = {"tmux", "-u", "-S", socket_};
  words.insert(words.end(), arguments.begin(), arguments.end());
  testing::RunResult result;
  try {
    result = testing::RunToEnd({.words = std::move(words),
                                .environment = ToolEnvironment(),
                                .error_file = quiet ? "/dev/null" : "",
                                .patience = kPatience});
  } catch (const std::runtime_error& failure) {
    ADD_FAILURE() << failure.what() << " (apt-get install tmux)";
    return {};
  }
  if (!quiet && result.exit_status != 0) {
    // Uses arguments, as words has been moved from; callers must pass at least the command name.
    ADD_FAILURE() << "tmux " << arguments[0] << " failed: " << result.standard_error;
  }
  return result.standard_output;
}

}  // namespace nimbrel::e2e
