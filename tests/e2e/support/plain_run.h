// The built program started with no terminal at all: standard input from
// /dev/null, standard output and error into pipes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {

struct PlainRun {
  std::optional<int> exit_status;  // as a shell reports it; none if it had to be killed
  std::string standard_output;
  std::string standard_error;
};

PlainRun RunWithoutTerminal(Milliseconds patience = kPatience);

}  // namespace nimbrel::e2e
