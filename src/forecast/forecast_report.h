// The forecast as one report screen, and as a printed copy when one was asked
// for: the pressure line, the header with the town and the date, the
// separator and the forecast lines. Ends with the way back to the menu.
// The command line takes the same report, worked out by the same code.
#pragma once

#include <string>
#include <vector>

#include "common/printed_copy.h"
#include "common/services.h"
#include "console/host.h"
#include "forecast/forecast_readings.h"
#include "forecast/forecast_rules.h"
#include "forecast/forecast_state.h"

namespace nimbrel {

// Everything a report shows, worked out before any of it is written.
struct ReportLines {
  int millibars = 0;
  ForecastLine pressure;  // as the screen has it
  ForecastLine header;
  ForecastLines forecast;
};

// The report of `readings` for the town in `state` on `today`. The millibars
// are stored as a whole number, which reports an overflow to `faults`.
ReportLines ComposeReport(FaultSink& faults, const ForecastState& state,
                          const ForecastReadings& readings, const CalendarDate& today);

// The header the command line gives where no town is known: no possessive.
ForecastLine TownlessHeaderLine(const CalendarDate& today);

void ForecastReport(Services& services, const ForecastState& state,
                    const ForecastReadings& readings);

// The printed copy of `report` alone, handed to `printer` as the report
// screen's print choice prints it, footer and all.
void PrintForecastCopy(Printer& printer, FaultSink& faults, const ReportLines& report);

// The lines of `report` as its printed copy has them, from the top to the last
// forecast line (no footer), but with every forecast line the screen shows:
// code-page-437 text, one line an entry. A fault on the way goes to `faults`.
std::vector<std::string> ReportCopyLines(FaultSink& faults, const ReportLines& report);

}  // namespace nimbrel
