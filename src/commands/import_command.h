// `nimbrel import`: the days of a station's data file (NOAA's GHCN-Daily
// ".dly", or CSV with a header row) added to the diary, each stored as the
// add screen stores the same answers typed, all in one append.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

// `arguments` follow the command's name.
int RunImport(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
