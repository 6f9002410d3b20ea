// `nimbrel forecast`: the forecast of the full-screen program from readings
// given on the command line, for scripts and sensors, on standard output as
// the printed copy's text or as JSON; printed too when asked.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel {

// `arguments` follow the command's name.
int RunForecast(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
