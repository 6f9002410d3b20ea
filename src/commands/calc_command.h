// `nimbrel calc NAME`: one of the five calculators of the full-screen program
// with its readings given on the command line; its result line, or JSON, on
// standard output.
#pragma once

#include <span>
#include <string_view>

#include "climate/climate_command.h"

namespace nimbrel {

// `arguments` follow the command's name: the calculator's name, then its own.
int RunCalc(std::span<const std::string_view> arguments, ClimateHost& host);

}  // namespace nimbrel
