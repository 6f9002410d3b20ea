#include "commands/station_command.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_run.h"
#include "commands/report_table.h"
#include "commands/shown_name.h"
#include "commands/station_source.h"
#include "commands/station_text.h"
#include "console/json_writer.h"

namespace nimbrel {
namespace {

constexpr auto kStationOptions = std::to_array<OptionName>({
    {"--name"},
    {"--id"},
    {"--latitude"},
    {"--longitude"},
    {"--elevation"},
    {"--format"},
    {"--file"},
});

constexpr CommandWords kStationWords = {
    "Usage: nimbrel station [--name NAME] [--id ID] [--latitude DEGREES]\n"
    "                       [--longitude DEGREES] [--elevation METRES]\n"
    "                       [--format text|json] [--file PATH]\n",
    "Shows the station the diary is of, as the file beside it holds it\n"
    "(weather.stn beside weather.dat), or sets its fields. The reports, the\n"
    "chart and the JSON name the station by its name, or else its identifier.\n"
    "Setting a field adds a line at the end of the file; the last line of a\n"
    "field gives its value. An import fills the fields it has no value for.\n"
    "\n"
    "  --name NAME          the station's name, such as \"Reno, NV\"\n"
    "  --id ID              its identifier, such as USW00023185\n"
    "  --latitude DEGREES   north of the equator, -90 to 90\n"
    "  --longitude DEGREES  east of Greenwich, -180 to 180\n"
    "  --elevation METRES   above sea level\n"
    "  --format FORMAT      text (the default) or json, when showing it\n"
    "  --file PATH          the diary whose station it is, instead of\n"
    "                       weather.dat\n"
    "\n"
    "Example: nimbrel station --name \"Reno, NV\" --elevation 1344\n",
    kStationOptions,
};

constexpr auto kStationFormats = std::to_array<std::string_view>({"text", "json"});

// What the words ask for: the fields to set, none to show the station.
struct StationRequest {
  std::string file;  // the station file
  std::string entries;
  bool json = false;
};

std::optional<StationRequest> RequestOf(CommandRun& run) {
  StationRequest request;
  const auto file = StationFileName(run.file());
  if (!file) {
    run.Misuse(run.file() == "-" ? std::string("standard input has no station file")
                                 : "'" + ShownName(run.file()) +
                                       "' has a station file's name, so no station file beside it");
  }
  request.json = run.Choice("--format", kStationFormats) == 1;
  for (const StationFieldForm& form : StationFields()) {
    const auto value = run.Value("--" + std::string(form.key));
    if (!value) continue;
    if (const auto problem = StationValueProblem(form.field, *value)) {
      run.Misuse(*problem + ": '" + ShownName(*value) + "'");
    }
    request.entries += StationEntry(form.field, *value);
  }
  if (run.failed()) return std::nullopt;
  request.file = *file;
  return request;
}

std::string StationText(const Station& station, std::string_view diary, std::string_view file) {
  ReportTable table({true, true});
  for (const StationFieldForm& form : StationFields()) {
    const std::string& value = station[form.field];
    table.Add({std::string(form.label), value.empty() ? "--" : ShownName(value)});
  }
  return "Station of " + ShownName(diary) + ", in " + ShownName(file) + "\n\n" + table.Text();
}

int StationOfDiary(CommandRun& run, CommandHost& host) {
  const auto request = RequestOf(run);
  if (!request) return run.status();
  if (!request->entries.empty()) {
    std::string reason;
    if (!AddStationEntries(host.CurrentFolder(), request->file, request->entries, reason)) {
      run.FileFailed(request->file, reason);
    }
    return run.status();
  }
  const Station station = StationOf(run, host, run.file());
  if (run.failed()) return run.status();
  if (!request->json) return run.Finish(StationText(station, run.file(), request->file));
  std::string text;
  JsonWriter json(text);
  json.BeginObject(JsonLayout::Lines(2, 0))
      .Key("file")
      .String(ShownName(run.file()))
      .Key("station_file")
      .String(ShownName(request->file))
      .Key("station");
  WriteStationJson(station, json);
  json.EndObject();
  return run.Finish(text + "\n");
}

}  // namespace

int RunStation(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kStationWords, host, StationOfDiary);
}

}  // namespace nimbrel
