#include "forecast/city_config.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "errors/error_codes.h"
#include "errors/host_errors.h"
#include "fields/field_reader.h"
#include "fields/field_writer.h"
#include "fields/line_appender.h"
#include "forecast/city_file.h"

namespace nimbrel {

namespace {

constexpr int kOpenToReadLocation = 2001;
constexpr int kReadLocation = 2002;
constexpr int kPastEndLocation = 2003;
constexpr int kOpenToAppendLocation = 2004;
constexpr int kAppendLocation = 2005;

constexpr std::string_view kTownPrompt = "What city or town do you live in : ";
constexpr std::string_view kQuoteRefused =
    "                A town name cannot contain a double quote.";

// Raises a failed file step; none of the file errors lets the step be skipped.
void Check(FaultSink& faults, int errno_value, int location) {
  if (errno_value == 0) return;
  RaiseFileFailure(faults, errno_value, location);
  throw ReturnToMainMenu{};
}

struct CityEntryRead {
  std::string town;
  std::string mark;  // empty: the town is still to be asked
};

// Takes the fields two at a time; the last pair wins. A file that ends in the
// middle of a pair is input past its end.
CityEntryRead LastEntry(FaultSink& faults, OpenFile& file) {
  CityEntryRead last;
  FieldReader fields(file);
  while (!fields.AtEnd()) {
    CityEntryRead entry = last;
    const bool whole = fields.Next(entry.town) && fields.Next(entry.mark);
    Check(faults, fields.TakeFailure(), kReadLocation);
    if (!whole) faults.Raise(error::kInputPastEnd, kPastEndLocation);
    last = std::move(entry);
  }
  Check(faults, fields.TakeFailure(), kReadLocation);
  return last;
}

// Asks until the answer can be stored: a double quote would end the town's
// field early, so it is refused and the question comes back on a fresh frame.
std::string AskTown(Console& console) {
  for (;;) {
    console.MoveCursor(9, 17);
    std::string town = console.PromptInput<std::string>(kTownPrompt);
    if (FitsQuotedField(town)) return town;
    console.Beep();
    console.SetColor(color::kRed);
    console.PrintText(kQuoteRefused, Ending::kNewLine);
    console.Pause(2);
    TitleFrame(console);
  }
}

// Appends after the file's end as it is now, on a line of its own; earlier
// entries stay, and read as they did. A write that fails leaves the file as
// it was, not with half an entry.
void AppendEntry(FaultSink& faults, OpenFile& file, std::string_view town) {
  Check(faults, AppendLine(file, CityEntry(town), EndMarks::kIgnored).errno_value, kAppendLocation);
}

}  // namespace

void CityConfig(Services& services, ForecastState& state) {
  std::unique_ptr<OpenFile> file;
  Check(services.faults, services.files.Open(kCityFileName, OpenMode::kRead, file),
        kOpenToReadLocation);
  const CityEntryRead last = LastEntry(services.faults, *file);
  state.city_name = last.town;
  if (!last.mark.empty()) return;

  file.reset();
  Check(services.faults, services.files.Open(kCityFileName, OpenMode::kCreateOrOpen, file),
        kOpenToAppendLocation);
  state.city_name = AskTown(services.console);
  AppendEntry(services.faults, *file, state.city_name);
}

}  // namespace nimbrel
