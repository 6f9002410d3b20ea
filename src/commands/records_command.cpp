#include "commands/records_command.h"

#include <array>

#include "commands/command_run.h"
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

constexpr std::array<std::string_view, 3> kRecordsFormats = {"text", "csv", "json"};

// What the words ask for.
struct RecordsRequest {
  std::optional<int> month;
  std::optional<int> year;
  std::size_t format = 0;
  Units units = Units::kUs;
};

RecordsRequest RequestOf(CommandRun& run) {
  RecordsRequest request;
  request.month = run.Read("--month", ReadMonth);
  request.year = run.Read("--year", ReadYear);
  request.format = run.Choice("--format", kRecordsFormats);
  request.units = run.UnitsAsked();
  return request;
}

// The diary is read once, into its days by date.
int RecordsOfDiary(CommandRun& run, CommandHost& host) {
  const RecordsRequest request = RequestOf(run);
  if (run.failed()) return run.status();
  DiaryDays days(std::nullopt, request.month);
  if (!run.ReadDays(days)) return run.Finish();
  const SummaryCounts counts{days.records(), days.unread(), run.problem(),
                             StationOf(run, host, run.file())};
  const DiaryRecords records = RecordsOf(days, request.year);
  TextOutput out(host.StandardOutput());
  if (request.format == 0) {
    WriteRecordsReport(records, run.file(), counts, request.month, request.units, out);
  } else if (request.format == 1) {
    WriteRecordsCsv(records, request.month, request.units, out);
  } else {
    WriteRecordsJson(records, run.file(), counts, request.month, request.units, out);
  }
  return run.Finish(out);
}

}  // namespace

int RunRecords(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kRecordsWords, host, RecordsOfDiary);
}

}  // namespace nimbrel
