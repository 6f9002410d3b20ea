// nimbrel records: the diary's records, and where a year's months stand.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "console/unit_conversions.h"

namespace nimbrel {

namespace records_command {

enum class RecordsFormat { kText, kCsv, kJson };

// What the words of records ask for.
struct Request {
  std::optional<int> month;  // only this month's records
  std::optional<int> year;   // where this year's months stand among them
  RecordsFormat format = RecordsFormat::kText;
  Units units = Units::kUs;
  std::string file;  // the diary
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The records written out as `request` asks; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace records_command

// Both, for the words after the command's name.
int RunRecords(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
