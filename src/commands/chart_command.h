// The chart command: one year of the diary as an SVG picture.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

// `arguments` follow the command's name.
int RunChart(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
