/*
 * Turns the words of export into a Request, then streams the diary's records to standard output as
 * CSV or JSON. Parse settles every usage error before Run opens the diary. Run picks one of two
 * writers, RecordExport for the stored texts or NumberExport for numbers, and Exported takes
 * either through the same steps: read, finish, status. The two ReadInto overloads hide that the
 * writers are fed differently.
 */
#include "commands/export_command.h"

#include <array>

#include "commands/command_steps.h"
#include "commands/export_output.h"
#include "commands/number_export.h"

namespace nimbrel {
namespace {

// The false marks an option that takes no value: --numbers=x is a usage error, and a word after
// --numbers is not swallowed as its value.
constexpr auto kExportOptions =
    std::to_array<OptionName>({{"--format"}, {"--numbers", false}, {"--units"}, {"--file"}});

constexpr CommandWords kExportWords = {
    "Usage: nimbrel export [--format csv|json] [--numbers [--units us|metric]]\n"
    "                      [--file PATH]\n",
    "Every record of the diary in file order, corrected days included: its\n"
    "number, its date as year-month-day (empty when it does not read) and its\n"
    "ten stored texts, without the blanks around them (\" T\" is written T).\n"
    "\n"
    "  --format FORMAT csv (the default) or json\n"
    "  --numbers       numbers instead of the stored texts: the date with its\n"
    "                  four-digit year, each reading a number or empty (null in\n"
    "                  JSON), a trace as precipitation 0 with trace true, snow\n"
    "                  true, false or empty; JSON is an object of the units and\n"
    "                  the records\n"
    "  --units UNITS   with --numbers: us, as the diary keeps them (the default);\n"
    "                  or metric: degrees C, hPa and mm, to one decimal\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel export > diary.csv\n"
    "         nimbrel export --numbers --units metric > diary-metric.csv\n",
    kExportOptions,
};

constexpr auto kExportFormats = std::to_array<WordChoice<ExportFormat>>(
    {{"csv", ExportFormat::kCsv}, {"json", ExportFormat::kJson}});

// Every record of `source` to `records`, which read them all at once or
// one by one; then how the reading ended.
DiaryRead ReadInto(RecordSource& source, RecordExport& records) {
  // How the reading ended can only be asked once the records have been read, so EndOf comes
  // second.
  source.ReadRecords(records);
  return EndOf(source);
}
DiaryRead ReadInto(RecordSource& source, NumberExport& records) {
  return EachRecord(source,
                    [&](const RecordTexts& record) { records.Add(record, source.Number()); });
}

template <typename Export>
int Exported(const export_command::Request& request, CommandHost& host, RecordSource& source,
             TextOutput& out, Export records) {
  const DiaryRead read = ReadInto(source, records);
  // Finish writes the heading or an empty array when no record came, so it is skipped if the read
  // failed before the first record. An empty diary that read well still gets them, and a failure
  // after some records still closes the JSON array.
  if (!read.read_failed || records.records() > 0) records.Finish();
  return Finished(host, request.file, out, read);
}

}  // namespace

namespace export_command {

namespace {

Parsed<Request> RequestOf(const GivenWords& given) {
  const auto format = given.Choice<ExportFormat>("--format", kExportFormats);
  if (!format.ok()) return format.misuse();
  const auto units = given.UnitsAsked();
  if (!units.ok()) return units.misuse();
  const bool numbers = given.Flag("--numbers");
  // Tests whether the option was given, not which units it names, so --units us without --numbers
  // is refused too.
  if (!numbers && given.Value("--units")) return Misuse{"--units goes with --numbers"};
  // File() hands back a view; the request keeps its own copy and does not depend on the words
  // afterwards.
  return Request{*format, numbers, *units, std::string(given.File())};
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kExportWords, RequestOf);
}

int Run(const Request& request, CommandHost& host) {
  const std::unique_ptr<RecordSource> source = OpenDiaryFile(host, request.file);
  if (!source) return kFileStatus;
  TextOutput out(host.StandardOutput());
  if (request.numbers) {
    // The writer works through `out`, which therefore has to be declared before it and outlive it.
    return Exported(request, host, *source, out, NumberExport(request.format, request.units, out));
  }
  return Exported(request, host, *source, out, RecordExport(request.format, out));
}

}  // namespace export_command

int RunExport(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kExportWords, export_command::Parse, export_command::Run);
}

}  // namespace nimbrel
