// What the words after the program's name ask for: the help, the version,
// one of the commands that read the diary without the full screen, or
// nothing, which starts the program on the terminal.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/climate_command.h"

namespace nimbrel {

// How a command line is answered. When `run` is false the program does not
// start: it writes the two texts to standard output and standard error and
// ends with `exit_status`.
struct CommandLineAnswer {
  bool run = true;
  std::string_view to_output;
  std::string to_error;
  int exit_status = 0;
  // A command to run instead, with the words after its name.
  int (*command)(std::span<const std::string_view>, CommandHost&) = nullptr;
  std::span<const std::string_view> command_arguments;
};

// `arguments` are the words after the program's name.
CommandLineAnswer AnswerCommandLine(std::span<const std::string_view> arguments);

}  // namespace nimbrel
