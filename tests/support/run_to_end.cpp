/*
 * Runs a program and collects its output, exit status, time and peak memory. RunToEnd makes the
 * pipes, Start spawns the program on them, and ReadUntilClosed gathers both streams until they
 * close or the deadline passes, in which case the program is killed. Reading both at once matters,
 * since a program blocked on one full pipe would never close the other.
 */
#include "support/run_to_end.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace nimbrel::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends of a pipe, neither passed on to the programs started.
struct Pipe {
  Pipe() {
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void CloseRead() { Close(ends[0]); }
  void CloseWrite() { Close(ends[1]); }
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    // Makes a second close do nothing; otherwise the destructor could close a descriptor that has
    // since been given the same number.
    fd = -1;
  }
  int ends[2] = {-1, -1};
};

// The program's standard stream `fd` from `file`, or into the pipe.
void Redirect(posix_spawn_file_actions_t& actions, int fd, const std::filesystem::path& file,
              const Pipe& into) {
  if (file.empty()) {
    // The copy made by dup2 does not carry the close-on-exec flag, so it stays open in the program
    // while the pipe's own ends close.
    posix_spawn_file_actions_adddup2(&actions, into.ends[1], fd);
  } else {
    posix_spawn_file_actions_addopen(&actions, fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  }
}

// The pointers lead into `words`, which must outlive them unchanged; the null marks the end, as
// exec expects.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t Start(const ProgramRun& run, const Pipe& output, const Pipe& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (run.input >= 0) {
    posix_spawn_file_actions_adddup2(&actions, run.input, STDIN_FILENO);
  } else {
    // With no input given, the program finds the end of its input at once.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  Redirect(actions, STDOUT_FILENO, run.output_file, output);
  Redirect(actions, STDERR_FILENO, run.error_file, error);
  // The actions run in the order added, so relative output files are opened before the folder
  // changes and are taken from the caller's folder.
  if (!run.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
  std::vector<std::string> words = run.words;
  std::vector<std::string> environment;
  // No environment given means this process's own is passed on; an empty one given means the
  // program gets none.
  if (run.environment) environment = *run.environment;
  std::vector<char*> envp = Pointers(environment);
  pid_t pid = -1;
  // The error comes back as the result, not in errno, hence strerror(failed) below.
  const int failed = posix_spawnp(&pid, words.at(0).c_str(), &actions, nullptr,
                                  Pointers(words).data(), run.environment ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    throw std::runtime_error("cannot start " + words[0] + ": " + std::strerror(failed));
  }
  return pid;
}

// Reads both pipes until the program has closed them or `deadline` has
// passed; false when it has not closed them by then.
bool ReadUntilClosed(Pipe& output, Pipe& error, RunResult& result, Clock::time_point deadline) {
  // A stream sent to a file has its read end closed already, so its -1 here counts as finished
  // from the start.
  std::array<pollfd, 2> pipes = {{{output.ends[0], POLLIN, 0}, {error.ends[0], POLLIN, 0}}};
  const std::array<std::string*, 2> into = {&result.standard_output, &result.standard_error};
  for (;;) {
    if (pipes[0].fd < 0 && pipes[1].fd < 0) return true;
    // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as none.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 ||
        poll(pipes.data(), pipes.size(), static_cast<int>(left.count())) <= 0) {
      return false;
    }
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      // A hang-up with no data also lands here; read then gets 0 and the pipe is marked finished.
      if (pipes[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        pipes[i].fd = -1;  // poll passes it over from now on
      }
    }
  }
}

}  // namespace

RunResult RunToEnd(const ProgramRun& run) {
  Pipe output;
  Pipe error;
  RunResult result;
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(run, output, error);
  // A pipe reads as ended only when no write end is open anywhere, so this process must give up
  // its own before reading.
  output.CloseWrite();
  error.CloseWrite();
  if (!run.output_file.empty()) output.CloseRead();
  if (!run.error_file.empty()) error.CloseRead();
  const bool ended = ReadUntilClosed(output, error, result, start + run.patience);
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  // Needed after a kill as well, or the program would remain a zombie; wait4 also gives the usage
  // of this one child.
  wait4(pid, &status, 0, &usage);
  result.elapsed = Clock::now() - start;
  result.peak_kib = usage.ru_maxrss;
  // A program ended by signal 11 gives 139, as in a shell. After the deadline the status keeps its
  // initial value.
  if (ended) result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace nimbrel::testing
