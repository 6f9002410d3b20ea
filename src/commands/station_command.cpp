/*
 * Shows the station of a diary or sets its fields. RequestOf checks the words and turns the fields
 * given into ready entries for the station file, so a bad value is refused before Run starts. Run
 * then goes one of two ways: with entries it appends them and shows nothing, and without them it
 * reads the station and writes it as text or JSON. StationFields() drives both the reading of the
 * options and the rows of the text.
 */
#include "commands/station_command.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_steps.h"
#include "commands/report_table.h"
#include "commands/shown_name.h"
#include "commands/station_source.h"
#include "commands/station_text.h"
#include "console/json_writer.h"

namespace nimbrel {
namespace {

// RequestOf makes the names of the field options from the keys of StationFields(), "--" before
// each, so the names here must match those keys.
constexpr auto kStationOptions = std::to_array<OptionName>({
    {"--name"},
    {"--id"},
    {"--latitude"},
    {"--longitude"},
    {"--elevation"},
    {"--format"},
    {"--file"},
});

// The limits in this help are plain text; StationValueProblem does the checking, so the two have
// to be changed together.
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

using station_command::Request;

constexpr auto kStationFormats = std::to_array<WordChoice<bool>>({{"text", false}, {"json", true}});

// Each field has its row even when unset, with "--" for its value. Names and values go through
// ShownName before they are printed.
std::string StationText(const Station& station, std::string_view diary, std::string_view file) {
  ReportTable table({true, true});
  for (const StationFieldForm& form : StationFields()) {
    const std::string& value = station[form.field];
    table.Add({std::string(form.label), value.empty() ? "--" : ShownName(value)});
  }
  return "Station of " + ShownName(diary) + ", in " + ShownName(file) + "\n\n" + table.Text();
}

}  // namespace

namespace station_command {

namespace {

Parsed<Request> RequestOf(const GivenWords& given) {
  Request request;
  request.diary = given.File();
  const auto file = StationFileName(request.diary);
  // StationFileName gives no name for standard input, nor for a diary that is itself named as a
  // station file. The first is told apart here so that each gets its own message.
  if (!file && request.diary == "-") return Misuse{"standard input has no station file"};
  if (!file) {
    return Misuse{"'" + ShownName(request.diary) +
                  "' has a station file's name, so no station file beside it"};
  }
  request.file = *file;
  const auto json = given.Choice<bool>("--format", kStationFormats);
  if (!json.ok()) return json.misuse();
  request.json = *json;
  // Goes through the fields rather than the words, so the entries stand in the order of
  // StationFields() whatever order the options came in. The first value with a problem ends the
  // request, and the entries gathered so far are dropped with it.
  for (const StationFieldForm& form : StationFields()) {
    const auto value = given.Value("--" + std::string(form.key));
    if (!value) continue;
    if (const auto problem = StationValueProblem(form.field, *value)) {
      return Misuse{*problem + ": '" + ShownName(*value) + "'"};
    }
    request.entries += StationEntry(form.field, *value);
  }
  return request;
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kStationWords, RequestOf);
}

int Run(const Request& request, CommandHost& host) {
  // Entries decide the way taken, so --format has no effect when a field is set.
  if (!request.entries.empty()) {
    std::string reason;
    if (!AddStationEntries(host.CurrentFolder(), request.file, request.entries, reason)) {
      return FileFailed(host, request.file, reason);
    }
    return kDoneStatus;
  }
  const DiaryStation station = StationOf(host, request.diary);
  // StationOf has already reported the failure, so the status is passed on without a second
  // message.
  if (station.status != kDoneStatus) return station.status;
  if (!request.json)
    return Written(host, StationText(station.station, request.diary, request.file));
  std::string text;
  JsonWriter json(text);
  json.BeginObject(JsonLayout::Lines(2, 0))
      .Key("file")
      .String(ShownName(request.diary))
      .Key("station_file")
      .String(ShownName(request.file))
      .Key("station");
  // Fills the "station" key left open above with exactly one value: an object, or null when no
  // field is set.
  WriteStationJson(station.station, json);
  json.EndObject();
  return Written(host, text + "\n");
}

}  // namespace station_command

int RunStation(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kStationWords, station_command::Parse, station_command::Run);
}

}  // namespace nimbrel
