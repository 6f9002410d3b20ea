// `nimbrel add`: one day added to the diary from the command line, the way
// a script or a cron job adds it, stored as the add screen stores the same
// answers typed.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "station_data/station_day.h"

namespace nimbrel {

// `arguments` follow the command's name.
namespace add_command {

// What the words of add ask for: the day, as a station's day is read.
struct Request {
  StationDay day;
  YearDigits digits = YearDigits::kAsTheDiaryReads;
  bool verbose = false;  // the line added written to standard output
  std::string file;      // the diary to add to
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The day stored by the add screen's rules and added to the diary; the
// exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace add_command

// Both, for the words after the command's name.
int RunAdd(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
