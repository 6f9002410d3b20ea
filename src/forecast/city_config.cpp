#include "forecast/city_config.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/error_codes.h"
#include "errors/host_errors.h"
#include "fields/field_writer.h"
#include "fields/line_appender.h"
#include "forecast/city_file.h"
#include "forecast/locations.h"

namespace nimbrel {

namespace {

constexpr std::string_view kTownPrompt = "What city or town do you live in : ";
constexpr std::string_view kQuoteRefused =
    "                A town name cannot contain a double quote.";

// The last entry of the file; a failed read and a file that ends in the
// middle of a pair (input past its end), or a field longer than any a line
// holds (a line too long), go to the trap, in that order.
CityFileRead LastEntry(FaultSink& faults, OpenFile& file) {
  CityFileRead last = ReadCityFile(file);
  RaiseFileFailure(faults, last.read_failure, location::kCityRead);
  if (last.too_long) {
    faults.Raise(error::kLineTooLong, location::kCityTooLong);
  } else if (last.cut_short) {
    faults.Raise(error::kInputPastEnd, location::kCityPastEnd);
  }
  return last;
}

// Asks until the answer can be stored: a double quote would end the town's
// field early, so it is refused and the question comes back on a fresh frame.
std::string AskTown(Console& console) {
  for (;;) {
    console.MoveCursor(9, 17);
    std::string town = console.PromptInput<std::string>(kTownPrompt);
    if (FitsQuotedField(town)) return town;
    console.SetColor(color::kRed);
    RefusedAnswerNotice(console, kQuoteRefused, BellAt::kBeforeText);
    TitleFrame(console);
  }
}

// Appends to the file that "nimb.cfg" names now, where its entries end, on
// a line of its own; earlier entries stay, and read as they did. A write
// that fails leaves the file as it was, not with half an entry.
void AppendEntry(Services& services, std::unique_ptr<OpenFile>& file, std::string_view town) {
  const AppendFailure failure =
      AppendLine(services.files, kCityFileName, file, CityEntry(town), kCityEntryFields);
  RaiseFileFailure(services.faults, failure.errno_value, location::kCityAppend);
}

}  // namespace

void CityConfig(Services& services, ForecastState& state) {
  std::unique_ptr<OpenFile> file;
  RaiseFileFailure(services.faults, services.files.Open(kCityFileName, OpenMode::kRead, file),
                   location::kCityOpenToRead);
  if (!file) return;  // an opening the trap let go by leaves nothing to read
  const CityFileRead last = LastEntry(services.faults, *file);
  state.city_name = last.town;
  if (!last.mark.empty()) return;

  file.reset();
  RaiseFileFailure(services.faults,
                   services.files.Open(kCityFileName, OpenMode::kCreateOrOpen, file),
                   location::kCityOpenToAppend);
  if (!file) return;
  state.city_name = AskTown(services.console);
  AppendEntry(services, file, state.city_name);
}

}  // namespace nimbrel
