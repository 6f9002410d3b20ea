// The summary command: the climate figures of the diary by month and year, as a report, CSV or
// JSON.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

// `arguments` follow the command's name.
int RunSummary(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
