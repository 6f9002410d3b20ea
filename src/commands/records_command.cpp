/*
 * Takes the records command from its words to its exit status. RunRecords hands Parse and Run to
 * the shared RunCommand: Parse turns the words into a Request without opening the diary, and Run
 * reads the diary into days, works out the records from them and writes them in the format asked
 * for. The output is gathered in one TextOutput, which ReportFinished gets last, together with how
 * the reading and the station lookup went.
 */
#include "commands/records_command.h"

#include <array>

#include "commands/command_steps.h"
#include "commands/records_output.h"
#include "commands/station_source.h"
#include "figures/day_reading.h"

namespace nimbrel {
namespace {

constexpr auto kRecordsOptions = std::to_array<OptionName>({
    {"--month"},
    {"--year"},
    {"--format"},
    {"--units"},
    {"--file"},
});

// The limits of five days and three in a row are plain text here and again in the report's legend,
// so a change of the rule must reach both.
constexpr CommandWords kRecordsWords = {
    "Usage: nimbrel records [--month MONTH] [--year YEAR] [--format text|csv|json]\n"
    "                       [--units us|metric] [--file PATH]\n",
    "The records of the diary, for all time and for each calendar month: the\n"
    "highest and lowest high and low, the wettest day, and the wettest, driest,\n"
    "warmest and coldest month, each with its date and how many share it; then\n"
    "each month of the latest year placed among the same months of every year.\n"
    "A month's mean counts when no more than five of its days, and no more\n"
    "than three in a row, miss a reading; its precipitation when none does.\n"
    "\n"
    "  --month MONTH   only that calendar month (1-12, or its name)\n"
    "  --year YEAR     place the months of that year instead of the latest\n"
    "  --format FORMAT text (the default), csv or json\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel records --month july\n",
    kRecordsOptions,
};

using records_command::RecordsFormat;
using records_command::Request;

// A format added here also needs its case in WriteRecords and its word in the help above, which is
// written by hand.
constexpr auto kRecordsFormats = std::to_array<WordChoice<RecordsFormat>>(
    {{"text", RecordsFormat::kText}, {"csv", RecordsFormat::kCsv}, {"json", RecordsFormat::kJson}});

// CSV gets neither the file name nor the counts, since its rows have no place for them. The switch
// has no default, so that a compiler can warn of a format left out.
void WriteRecords(const DiaryRecords& records, const Request& request, const SummaryCounts& counts,
                  TextOutput& out) {
  switch (request.format) {
    case RecordsFormat::kText:
      return WriteRecordsReport(records, request.file, counts, request.month, request.units, out);
    case RecordsFormat::kCsv:
      return WriteRecordsCsv(records, request.month, request.units, out);
    case RecordsFormat::kJson:
      return WriteRecordsJson(records, request.file, counts, request.month, request.units, out);
  }
}

}  // namespace

namespace records_command {

namespace {

// The options are checked in a fixed order, so with several bad values the month's is reported
// before the year's, the format's or the units'.
Parsed<Request> RequestOf(const GivenWords& given) {
  const auto month = given.Read("--month", ReadMonth);
  if (!month.ok()) return month.misuse();
  const auto year = given.Read("--year", ReadYear);
  if (!year.ok()) return year.misuse();
  const auto format = given.Choice<RecordsFormat>("--format", kRecordsFormats);
  if (!format.ok()) return format.misuse();
  const auto units = given.UnitsAsked();
  if (!units.ok()) return units.misuse();
  // The file name is copied, so the request does not depend on the words it came from.
  return Request{*month, *year, *format, *units, std::string(given.File())};
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kRecordsWords, RequestOf);
}

// The diary is read once, into its days by date.
int Run(const Request& request, CommandHost& host) {
  // The month narrows the days read, but the year does not: its months are placed among those of
  // every year, so it goes to RecordsOf instead.
  DiaryDays days(std::nullopt, request.month);
  const DaysRead days_read = ReadDiaryDays(host, request.file, days);
  // Returns before any output is set up, so a reading that was stopped leaves no half report.
  if (days_read.stopped) return *days_read.stopped;
  const DiaryRead& read = days_read.read;
  const DiaryStation station = StationOf(host, request.file);
  // The counts are taken after the reading, when the days hold their final figures.
  const SummaryCounts counts{days.records(), days.unread(), read.problem, station.station};
  TextOutput out(host.StandardOutput());
  WriteRecords(RecordsOf(days, request.year), request, counts, out);
  return ReportFinished(host, request.file, out, read, station.status);
}

}  // namespace records_command

int RunRecords(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kRecordsWords, records_command::Parse, records_command::Run);
}

}  // namespace nimbrel
