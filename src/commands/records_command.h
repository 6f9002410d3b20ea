// nimbrel records: the diary's records, and where a year's months stand.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

int RunRecords(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
