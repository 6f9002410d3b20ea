#include "commands/station_text.h"

#include "commands/shown_name.h"

namespace nimbrel {

std::string ReportName(const Station& station, std::string_view diary) {
  const std::string title = station.Title();
  return title.empty() ? std::string(diary) : title;
}

// A value stands in the file as it was set; a position that no longer
// reads as a number, edited by hand, is null.
void WriteStationJson(const Station& station, JsonWriter& json) {
  if (station.values == Station().values) {
    json.Null();
    return;
  }
  json.BeginObject();
  for (const StationFieldForm& form : StationFields()) {
    const std::string& value = station[form.field];
    json.Key(form.key);
    const auto number = form.least ? StationNumber(value) : std::nullopt;
    if (value.empty() || (form.least && (!number || StationValueProblem(form.field, value)))) {
      json.Null();
    } else if (number) {
      json.Number(*number);
    } else {
      json.String(ShownName(value));
    }
  }
  json.EndObject();
}

}  // namespace nimbrel
