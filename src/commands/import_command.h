// `nimbrel import`: the days of a station's data file (NOAA's GHCN-Daily
// ".dly", or CSV with a header row) added to the diary, each stored as the
// add screen stores the same answers typed, all in one append.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "station_data/station_day.h"
#include "station_data/station_import.h"

namespace nimbrel {

// `arguments` follow the command's name.
namespace import_command {

// What the words of import ask for.
struct Request {
  std::string input;  // the file to import; "-": standard input
  std::string file;   // the diary to add to
  ImportChoices choices;
  YearDigits digits = YearDigits::kAsTheDiaryReads;
  bool replace = false;  // the dates the diary holds added again
  bool dry_run = false;  // the lines written out instead of added
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The input's days added to the diary, or written out; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace import_command

// Both, for the words after the command's name.
int RunImport(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
