#include "e2e/support/plain_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>

extern char** environ;

namespace nimbrel::e2e {

namespace {

// Starts `program` with the words `argv` (its name first) and collects what
// it writes until it ends.
PlainRun Spawn(const std::string& program, std::vector<std::string> argv_words,
               const std::string& output_path, Milliseconds patience, const std::string& folder) {
  PlainRun run;
  int output_pipe[2];
  int error_pipe[2];
  if (pipe(output_pipe) != 0 || pipe(error_pipe) != 0) {
    ADD_FAILURE() << "cannot make pipes";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output_path.empty()) {
    posix_spawn_file_actions_adddup2(&actions, output_pipe[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, error_pipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, output_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, output_pipe[1]);
  posix_spawn_file_actions_addclose(&actions, error_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, error_pipe[1]);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> argv;
  for (std::string& word : argv_words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output_pipe[1]);
  close(error_pipe[1]);
  if (failed != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }

  // Reads both pipes until the program closes them or its time is up.
  std::array<pollfd, 2> pipes = {{{output_pipe[0], POLLIN, 0}, {error_pipe[0], POLLIN, 0}}};
  std::array<std::string*, 2> into = {&run.standard_output, &run.standard_error};
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int open_pipes = 2;
  while (open_pipes > 0) {
    const auto left =
        std::chrono::duration_cast<Milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= Milliseconds{0} || poll(pipes.data(), 2, static_cast<int>(left.count())) <= 0) {
      break;
    }
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      if (pipes[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        pipes[i].fd = -1;  // poll skips it from now on
        --open_pipes;
      }
    }
  }
  close(output_pipe[0]);
  close(error_pipe[0]);
  int status = 0;
  if (open_pipes > 0) {
    ADD_FAILURE() << "the program without a terminal still runs after " << patience.count()
                  << " ms";
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return run;
  }
  waitpid(pid, &status, 0);
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace

PlainRun RunWithoutTerminal(const std::vector<std::string>& arguments,
                            const std::string& output_path, Milliseconds patience,
                            const std::string& folder) {
  std::vector<std::string> words = {NIMBREL_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return Spawn(NIMBREL_BINARY, words, output_path, patience, folder);
}

PlainRun RunInShell(const std::string& script, const std::string& folder) {
  return Spawn("/bin/sh", {"sh", "-c", script, NIMBREL_BINARY}, {}, kPatience, folder);
}

}  // namespace nimbrel::e2e
