// The chart command: one year of the diary as an SVG picture.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "console/unit_conversions.h"

namespace nimbrel {

namespace chart_command {

// What the words of chart ask for.
struct Request {
  int year = 0;
  std::optional<std::string> output;  // the picture's file; none or "-": standard output
  Units units = Units::kUs;
  std::string file;  // the diary
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The year's picture drawn as `request` asks; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace chart_command

// Both, for the words after the command's name.
int RunChart(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
