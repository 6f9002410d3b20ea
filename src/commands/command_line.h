// What the words after the program's name ask for: the full screen (no
// words), the help or the version, one of the commands, or something the
// program does not take.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "commands/command_host.h"

namespace nimbrel {

using CommandFunction = int (*)(std::span<const std::string_view>, CommandHost&);

// No words: the program takes over the terminal.
struct RunTheScreen {};
// --help or --version: `text` on standard output, then the end.
struct PrintText {
  std::string_view text;
};
// A command, with the words after its name.
struct RunACommand {
  CommandFunction run;
  std::span<const std::string_view> arguments;
};
// Words the program does not take: `message` (why, then the usage line) on
// standard error, and the usage status.
struct UsageError {
  std::string message;
};

using CommandLine = std::variant<RunTheScreen, PrintText, RunACommand, UsageError>;

// `arguments` are the words after the program's name.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

}  // namespace nimbrel
