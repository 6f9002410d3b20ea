/*
 * Runs a command through RunToEnd and turns its result into milliseconds and peak memory, or into
 * an exception.
 */
#include "bench/timed_run.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "support/run_to_end.h"

namespace nimbrel::bench {

Finished TimedRun(std::vector<std::string> words, const std::filesystem::path& output,
                  int most_status) {
  // Taken before `words` is moved from below; it needs at least two words.
  const std::string what = words[0] + " " + words[1];
  const testing::RunResult run =
      testing::RunToEnd({.words = std::move(words), .output_file = output});
  // No exit status counts as a failure too. With most_status 1, status 1 passes and 2 throws.
  if (!run.exit_status || *run.exit_status > most_status) {
    throw std::runtime_error(what + " ended with status " +
                             (run.exit_status ? std::to_string(*run.exit_status) : "none") + ": " +
                             run.standard_error);
  }
  return {std::chrono::duration<double, std::milli>(run.elapsed).count(), run.peak_kib};
}

}  // namespace nimbrel::bench
