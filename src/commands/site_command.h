// nimbrel site: the diary as a static web site in a folder.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

int RunSite(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
