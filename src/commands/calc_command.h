// `nimbrel calc NAME`: one of the five calculators of the full-screen program
// with its readings given on the command line; its result line, or JSON, on
// standard output.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

// `arguments` follow the command's name: the calculator's name, then its own.
int RunCalc(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
