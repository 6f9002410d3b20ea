// Chooses between the two front ends: the full-screen program on the
// terminal, or the command line's answer (the help, the version, a command
// that reads the diary, or a usage error) without one.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_line.h"
#include "commands/standard_host.h"
#include "common/exit_status.h"
#include "shell/full_screen.h"

namespace {

// A visitor made of one lambda for each kind of command line.
template <typename... Answers>
struct Choice : Answers... {
  using Answers::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments.
template <typename... Answers>
Choice(Answers...) -> Choice<Answers...>;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const nimbrel::CommandLine line = nimbrel::ReadCommandLine(arguments);
  try {
    return std::visit(Choice{[](const nimbrel::RunTheScreen&) { return nimbrel::RunFullScreen(); },
                             [](const auto& answer) { return nimbrel::Answer(answer); }},
                      line);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "nimbrel: %s\n", failure.what());
    return nimbrel::kFileStatus;
  }
}
