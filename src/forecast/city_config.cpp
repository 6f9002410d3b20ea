#include "forecast/city_config.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/error_codes.h"
#include "errors/host_errors.h"
#include "forecast/city_file.h"
#include "forecast/locations.h"

namespace nimbrel {

namespace {

constexpr std::string_view kTownPrompt = "What city or town do you live in : ";
constexpr std::string_view kQuoteRefused =
    "                A town name cannot contain a double quote.";

std::string ReadWhole(FaultSink& faults, OpenFile& file) {
  std::uint64_t size = 0;
  RaiseFileFailure(faults, file.Size(size), location::kCityRead);
  std::string bytes(size, '\0');
  std::size_t got = 0;
  RaiseFileFailure(faults, file.ReadAt(0, bytes, got), location::kCityRead);
  bytes.resize(got);
  return bytes;
}

struct CityEntryRead {
  std::string town;
  std::string mark;  // empty: the town is still to be asked
};

// Takes the fields two at a time; the last pair wins. A file that ends in the
// middle of a pair is input past its end.
CityEntryRead LastEntry(FaultSink& faults, std::string_view bytes) {
  CityEntryRead last;
  FieldReader fields(bytes);
  while (!fields.AtEnd()) {
    auto town = fields.Next();
    auto mark = fields.Next();
    if (!town || !mark) faults.Raise(error::kInputPastEnd, location::kCityPastEnd);
    last = {town.value_or(last.town), mark.value_or(last.mark)};
  }
  return last;
}

// Asks until the answer can be stored: a double quote would end the town's
// field early, so it is refused and the question comes back on a fresh frame.
std::string AskTown(Console& console) {
  for (;;) {
    console.MoveCursor(9, 17);
    std::string town = console.PromptInput<std::string>(kTownPrompt);
    if (FitsCityEntry(town)) return town;
    console.Beep();
    console.SetColor(color::kRed);
    console.PrintText(kQuoteRefused, Ending::kNewLine);
    console.Pause(2);
    TitleFrame(console);
  }
}

// Appends after the last byte; earlier entries stay, and read as they did.
// A write that fails leaves the file as it was, not with half an entry.
void AppendEntry(FaultSink& faults, OpenFile& file, std::string_view existing,
                 std::string_view town) {
  std::uint64_t size = 0;
  RaiseFileFailure(faults, file.Size(size), location::kCityAppend);
  if (const int failure = file.WriteAt(size, EntryToAppend(existing, town))) {
    file.Truncate(size);
    RaiseFileFailure(faults, failure, location::kCityAppend);
  }
}

}  // namespace

void CityConfig(Services& services, ForecastState& state) {
  std::unique_ptr<OpenFile> file;
  RaiseFileFailure(services.faults, services.files.Open(kCityFileName, OpenMode::kRead, file),
                   location::kCityOpenToRead);
  if (!file) return;  // an opening the trap let go by leaves nothing to read
  const std::string existing = ReadWhole(services.faults, *file);
  const CityEntryRead last = LastEntry(services.faults, existing);
  state.city_name = last.town;
  if (!last.mark.empty()) return;

  file.reset();
  RaiseFileFailure(services.faults,
                   services.files.Open(kCityFileName, OpenMode::kCreateOrOpen, file),
                   location::kCityOpenToAppend);
  if (!file) return;
  state.city_name = AskTown(services.console);
  AppendEntry(services.faults, *file, existing, state.city_name);
}

}  // namespace nimbrel
