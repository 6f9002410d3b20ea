// A program run to its end with its standard output and error kept: for the
// end-to-end tests (the program without a terminal, stty, tmux, the
// spooler's tools) and the benchmarks (the diary's commands, grep).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nimbrel::testing {

struct ProgramRun {
  // The program (looked for on PATH when its name has no slash), then its
  // arguments.
  std::vector<std::string> words{};
  // Its whole environment, "NAME=value"; this process's own when none.
  std::optional<std::vector<std::string>> environment{};
  std::filesystem::path folder{};  // where it starts; this process's folder when empty
  int input = -1;                  // what it reads as standard input; /dev/null when -1
  // Files its standard output and error are written to; when empty, each is
  // read from a pipe and kept.
  std::filesystem::path output_file{};
  std::filesystem::path error_file{};
  std::chrono::milliseconds patience{30000};  // it is killed when it runs longer
};

struct RunResult {
  // As a shell reports it: the exit status, or 128 plus the signal that
  // ended it; none when it was killed for running past its patience.
  std::optional<int> exit_status;
  std::string standard_output;
  std::string standard_error;
  // From just before it was started until it was reaped.
  std::chrono::steady_clock::duration elapsed{};
  long peak_kib = 0;  // the most memory it had resident
};

// Throws std::runtime_error when the program cannot be started.
RunResult RunToEnd(const ProgramRun& run);

}  // namespace nimbrel::testing
