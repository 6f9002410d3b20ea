/*
 * Starts the built program, directly or through a shell script, waits for it to end and hands back
 * its status and output. Both public functions only put the command line together; Run does the
 * rest and reports a program that outlasts its patience.
 */
#include "e2e/support/plain_run.h"

#include <utility>

#include "support/run_to_end.h"

namespace nimbrel::e2e {

namespace {

// Runs `words` to its end; a program still running after `patience` is a
// failure of the test.
PlainRun Run(std::vector<std::string> words, const std::string& output_path, Milliseconds patience,
             const std::string& folder) {
  const testing::RunResult result = testing::RunToEnd({.words = std::move(words),
                                                       .folder = folder,
                                                       .output_file = output_path,
                                                       .patience = patience});
  if (!result.exit_status) {
    ADD_FAILURE() << "the program without a terminal still runs after " << patience.count()
                  << " ms";
  }
  // After a timeout the status is empty, so a caller's comparison with a number fails as well.
  return {result.exit_status, result.standard_output, result.standard_error};
}

}  // namespace

PlainRun RunWithoutTerminal(const std::vector<std::string>& arguments,
                            const std::string& output_path, Milliseconds patience,
                            const std::string& folder) {
  std::vector<std::string> words = {NIMBREL_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return Run(std::move(words), output_path, patience, folder);
}

PlainRun RunInShell(const std::string& script, const std::string& folder, Milliseconds patience) {
  // The shell takes the first word after the script as $0, which is how a script can start the
  // program as "$0" without knowing its path.
  return Run({"/bin/sh", "-c", script, NIMBREL_BINARY}, {}, patience, folder);
}

}  // namespace nimbrel::e2e
