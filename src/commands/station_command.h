// nimbrel station: the station the diary is of, shown or set.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

int RunStation(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
