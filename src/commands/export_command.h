// The export command: every record of the diary, as CSV or JSON.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

// `arguments` follow the command's name.
int RunExport(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
