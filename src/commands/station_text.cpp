#include "commands/station_text.h"

#include <array>
#include <charconv>

#include "commands/shown_name.h"
#include "console/text_encoders.h"

namespace nimbrel {

std::string ReportName(const Station& station, std::string_view diary) {
  const std::string title = station.Title();
  return title.empty() ? std::string(diary) : title;
}

// A value stands in the file as it was set; a position that no longer
// reads as a number, edited by hand, is null.
std::string StationJson(const Station& station) {
  if (station.values == Station().values) return "null";
  std::string json = "{";
  for (const StationFieldForm& form : StationFields()) {
    const std::string& value = station[form.field];
    json += (json.size() > 1 ? ", " : "") + JsonString(form.key) + ": ";
    const auto number = form.least ? StationNumber(value) : std::nullopt;
    if (value.empty() || (form.least && (!number || StationValueProblem(form.field, value)))) {
      json += "null";
    } else if (number) {
      std::array<char, 32> text{};
      json.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), *number).ptr);
    } else {
      json += JsonString(ShownName(value));
    }
  }
  return json + "}";
}

}  // namespace nimbrel
