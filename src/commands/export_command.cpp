#include "commands/export_command.h"

#include <array>

#include "commands/command_run.h"
#include "commands/export_output.h"

namespace nimbrel {
namespace {

constexpr auto kExportOptions = std::to_array<OptionName>({{"--format"}, {"--file"}});

constexpr CommandWords kExportWords = {
    "Usage: nimbrel export [--format csv|json] [--file PATH]\n",
    "Every record of the diary in file order, corrected days included: its\n"
    "number, its date as year-month-day (empty when it does not read) and its\n"
    "ten stored texts.\n"
    "\n"
    "  --format FORMAT csv (the default) or json\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel export > diary.csv\n",
    kExportOptions,
};

constexpr auto kExportFormats = std::to_array<std::string_view>({"csv", "json"});

int ExportOf(CommandRun& run, CommandHost& host) {
  const auto format =
      run.Choice("--format", kExportFormats) == 0 ? ExportFormat::kCsv : ExportFormat::kJson;
  if (run.failed()) return run.status();
  const std::unique_ptr<RecordSource> source = run.OpenDiary();
  if (!source) return run.status();
  TextOutput out(host.StandardOutput());
  RecordExport records(format, out);
  run.EachRecord(*source,
                 [&](const RecordTexts& record) { records.Add(record, source->Number()); });
  if (!run.read_failed() || records.records() > 0) records.Finish();
  return run.Finish(out);
}

}  // namespace

int RunExport(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kExportWords, host, ExportOf);
}

}  // namespace nimbrel
