// The summary command: the climate figures of the diary by month and year, as a report, CSV or
// JSON.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "commands/normals_source.h"
#include "console/unit_conversions.h"
#include "figures/diary_days.h"

namespace nimbrel {

namespace summary_command {

enum class SummaryFormat { kText, kCsv, kJson };
// What an entry of the summary is: a month, a year, or a month day by day.
enum class Period { kMonth, kYear, kDay };

// What the words of summary ask for.
struct Request {
  std::optional<int> year;   // only this year
  std::optional<int> month;  // only this month of each year
  SummaryFormat format = SummaryFormat::kText;
  Period by = Period::kMonth;
  Units units = Units::kUs;
  bool strict = false;  // figures left out where too many days miss a reading
  DegreeDayRule degree_days = DegreeDayRule::kExactMean;
  std::optional<NormalsRequest> normals;  // the normals to set the figures against
  std::string file;                       // the diary
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The summary of the diary written out as `request` asks; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace summary_command

// Both, for the words after the command's name.
int RunSummary(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
