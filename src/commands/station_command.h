// The station command: the station the diary is of, shown or set.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"

namespace nimbrel {

namespace station_command {

// What the words of station ask for: the entries that set fields, or none
// to show the station.
struct Request {
  std::string diary;  // whose station it is
  std::string file;   // the station file beside it
  std::string entries;
  bool json = false;
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The station shown, or its fields set; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace station_command

// Both, for the words after the command's name.
int RunStation(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
