#include "commands/export_command.h"

#include <array>

#include "commands/command_run.h"
#include "commands/export_output.h"
#include "commands/number_export.h"

namespace nimbrel {
namespace {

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

constexpr auto kExportFormats = std::to_array<std::string_view>({"csv", "json"});

template <typename Export>
int Exported(CommandRun& run, RecordSource& source, TextOutput& out, Export records) {
  run.EachRecord(source, [&](const RecordTexts& record) { records.Add(record, source.Number()); });
  if (!run.read_failed() || records.records() > 0) records.Finish();
  return run.Finish(out);
}

int ExportOf(CommandRun& run, CommandHost& host) {
  const auto format =
      run.Choice("--format", kExportFormats) == 0 ? ExportFormat::kCsv : ExportFormat::kJson;
  const bool numbers = run.Flag("--numbers");
  const Units units = run.UnitsAsked();
  if (!numbers && run.Value("--units")) run.Misuse("--units goes with --numbers");
  if (run.failed()) return run.status();
  const std::unique_ptr<RecordSource> source = run.OpenDiary();
  if (!source) return run.status();
  TextOutput out(host.StandardOutput());
  if (numbers) return Exported(run, *source, out, NumberExport(format, units, out));
  return Exported(run, *source, out, RecordExport(format, out));
}

}  // namespace

int RunExport(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kExportWords, host, ExportOf);
}

}  // namespace nimbrel
