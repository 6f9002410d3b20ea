// The export command: every record of the diary, as CSV or JSON.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/export_output.h"
#include "commands/given_words.h"
#include "console/unit_conversions.h"

namespace nimbrel {

namespace export_command {

// What the words of export ask for.
struct Request {
  ExportFormat format = ExportFormat::kCsv;
  bool numbers = false;      // numbers instead of the stored texts
  Units units = Units::kUs;  // of the numbers
  std::string file;          // the diary
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// Every record of the diary written out as `request` asks; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace export_command

// Both, for the words after the command's name.
int RunExport(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
