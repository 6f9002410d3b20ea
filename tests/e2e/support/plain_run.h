// The built program started with no terminal at all: standard input from
// /dev/null, standard output and error into pipes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {

struct PlainRun {
  std::optional<int> exit_status;  // as a shell reports it; none if it had to be killed
  std::string standard_output;
  std::string standard_error;
};

// `arguments` follow the program's name. Standard output goes into a pipe,
// or into the file `output_path` when one is named (such as /dev/full). The
// program starts in `folder`, when one is named.
PlainRun RunWithoutTerminal(const std::vector<std::string>& arguments = {},
                            const std::string& output_path = {}, Milliseconds patience = kPatience,
                            const std::string& folder = {});

// `script` run by /bin/sh in `folder`, with the built program as $0: for
// pipes into the program and limits set with ulimit.
PlainRun RunInShell(const std::string& script, const std::string& folder,
                    Milliseconds patience = kPatience);

}  // namespace nimbrel::e2e
