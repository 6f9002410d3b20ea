// `nimbrel add`: one day added to the diary from the command line, the way
// a script or a cron job adds it, stored as the add screen stores the same
// answers typed.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

// `arguments` follow the command's name.
int RunAdd(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
