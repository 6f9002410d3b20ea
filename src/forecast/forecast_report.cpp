#include "forecast/forecast_report.h"

#include <cstdio>
#include <string>

#include "common/printed_copy.h"
#include "common/shared_screens.h"
#include "common/version.h"
#include "console/colors.h"
#include "console/number_format.h"
#include "forecast/forecast_rules.h"
#include "forecast/locations.h"
#include "forecast/pressure.h"

namespace nimbrel {

namespace {

// The top of a printed copy names the program, centred over the separator.
constexpr std::string_view kPaperTitle = "                             " NIMBREL_TITLE;

std::string Joined(const ForecastLine& items) {
  std::string line;
  for (const std::string& item : items) line += item;
  return line;
}

void PrintLine(Console& console, const ForecastLine& items) {
  for (const std::string& item : items) console.PrintText(item, Ending::kStay);
  console.PrintText("", Ending::kNewLine);
}

ForecastLine PressureLine(float barometer, int millibars) {
  return {"      ", FormatReal(barometer), "inches of mercury equals", FormatWhole(millibars),
          "MB of atmospheric pressure."};
}

std::string DateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}

ForecastLine HeaderLine(const std::string& city_name, const CalendarDate& today) {
  return {"              ", city_name, "'s 24 hour forecast for ", DateText(today), " is:"};
}

}  // namespace

void ForecastReport(Services& services, const ForecastState& state,
                    const ForecastReadings& readings) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  const int millibars = Millibars(services.faults, readings.barometer);

  console.PrintText("", Ending::kNewLine);
  console.PrintText("", Ending::kNewLine);
  const ForecastLine pressure = PressureLine(readings.barometer, millibars);
  PrintLine(console, pressure);

  OptionalCopy paper(services.printer, services.faults,
                     readings.print_choice == PrintChoice::kPrintedCopy,
                     location::kReportBeginCopy);
  paper.EmptyLines(4, location::kReportTopLines);
  paper.Line(kPaperTitle, location::kReportTitle);
  paper.EmptyLines(1, location::kReportTitle);
  paper.Line(" " + Joined(pressure), location::kReportPressure);  // one blank more than on screen

  console.PrintText("", Ending::kNewLine);
  paper.EmptyLines(1, location::kReportGap);

  console.SetColor(color::kBlue);
  const ForecastLine header = HeaderLine(state.city_name, console.Today());
  PrintLine(console, header);
  paper.Line(Joined(header), location::kReportHeader);

  console.SetColor(color::kLightBlue);
  PrintLine(console, {std::string(80, '-')});
  paper.Line(std::string(80, '_'), location::kReportSeparator);

  const ForecastLines forecast = RunForecastRules(readings, millibars, state);
  for (const ForecastLine& line : forecast.screen) PrintLine(console, line);
  for (const std::string& line : forecast.paper) paper.Line(line, location::kReportForecastLines);
  paper.FooterAndFinish(location::kReportFooter, location::kReportFinish);

  ReturnToMenuPrompt(console);
}

}  // namespace nimbrel
