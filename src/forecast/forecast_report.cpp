#include "forecast/forecast_report.h"

#include <cstdio>
#include <optional>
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

ForecastLine TownlessHeaderLine(const CalendarDate& today) {
  return {"              ", "24 hour forecast for ", DateText(today), " is:"};
}

namespace {

// ---- The report part by part: each on the screen, then on the copy ----

void ShowPressure(Console& console, const ReportLines& report) {
  PrintBlankRows(console, 2);
  PrintItems(console, report.pressure);
}

// The copy starts with a margin of four empty lines and the program's title.
void PrintPressure(OptionalCopy& paper, const ReportLines& report) {
  paper.EmptyLines(4, location::kReportTopLines);
  paper.Line(kPaperTitle, location::kReportTitle);
  paper.EmptyLines(1, location::kReportTitle);
  paper.Line(" " + Joined(report.pressure), location::kReportPressure);  // one blank more
}

void ShowGap(Console& console, const ReportLines&) {
  PrintBlankRows(console, 1);
}

void PrintGap(OptionalCopy& paper, const ReportLines&) {
  paper.EmptyLines(1, location::kReportGap);
}

void ShowHeader(Console& console, const ReportLines& report) {
  console.SetColor(color::kBlue);
  PrintItems(console, report.header);
}

void PrintHeader(OptionalCopy& paper, const ReportLines& report) {
  paper.Line(Joined(report.header), location::kReportHeader);
}

void ShowSeparator(Console& console, const ReportLines&) {
  console.SetColor(color::kLightBlue);
  const std::string separator[] = {std::string(80, '-')};
  PrintItems(console, separator);
}

void PrintSeparator(OptionalCopy& paper, const ReportLines&) {
  paper.Line(std::string(80, '_'), location::kReportSeparator);
}

void ShowForecast(Console& console, const ReportLines& report) {
  for (const ForecastLine& line : report.forecast.screen) PrintItems(console, line);
}

void PrintForecast(OptionalCopy& paper, const ReportLines& report) {
  for (const std::string& line : report.forecast.paper) {
    paper.Line(line, location::kReportForecastLines);
  }
}

struct ReportPart {
  void (*show)(Console&, const ReportLines&);
  void (*print)(OptionalCopy&, const ReportLines&);
};

constexpr ReportPart kReportParts[] = {
    {ShowPressure, PrintPressure},   {ShowGap, PrintGap},           {ShowHeader, PrintHeader},
    {ShowSeparator, PrintSeparator}, {ShowForecast, PrintForecast},
};

// How a report is written: where it is shown, and what becomes of its copy.
struct ReportWriting {
  Console* screen = nullptr;  // none: the copy alone
  bool printed = true;        // the copy goes to the printer, as asked for
  bool whole_copy = true;     // the copy ends with its footer
};

// Writes the report in order into `paper`: each part on the screen, when
// there is one, then on the copy through `printer`, its failures raised to
// `faults`. The copy begins once the pressure line is on the screen, so a
// printer that fails is met with the screen as far as it has come. A whole
// copy ends with its footer; the caller hands it over, and one it does not
// hand over is dropped.
void WriteReport(const ReportLines& report, Printer& printer, FaultSink& faults,
                 const ReportWriting& writing, std::optional<OptionalCopy>& paper) {
  for (const ReportPart& part : kReportParts) {
    if (writing.screen) part.show(*writing.screen, report);
    if (!paper) paper.emplace(printer, faults, writing.printed, location::kReportBeginCopy);
    part.print(*paper, report);
  }
  if (writing.whole_copy) paper->Footer(location::kReportFooter);
}

// A printer that keeps the lines of the copy it is given, and never fails.
class LineRecorder final : public Printer {
 public:
  PrinterFailure BeginCopy() override { return PrinterFailure::kNone; }
  PrinterFailure PrintLine(std::string_view cp437) override {
    lines.emplace_back(cp437);
    return PrinterFailure::kNone;
  }
  PrinterFailure FinishCopy() override { return PrinterFailure::kNone; }
  void CancelCopy() override {}

  std::vector<std::string> lines;
};

}  // namespace

ReportLines ComposeReport(FaultSink& faults, const ForecastState& state,
                          const ForecastReadings& readings, const CalendarDate& today) {
  ReportLines report;
  report.millibars = Millibars(faults, readings.barometer);
  report.pressure = PressureLine(readings.barometer, report.millibars);
  report.header = HeaderLine(state.city_name, today);
  report.forecast = RunForecastRules(readings, report.millibars, state);
  return report;
}

void ForecastReport(Services& services, const ForecastState& state,
                    const ForecastReadings& readings) {
  Console& console = services.console;
  console.ClearScreen();
  TitleFrame(console);
  const ReportLines report = ComposeReport(services.faults, state, readings, console.Today());
  std::optional<OptionalCopy> paper;
  WriteReport(report, services.printer, services.faults,
              {.screen = &console, .printed = readings.print_choice == PrintChoice::kPrintedCopy},
              paper);
  // The prompt stands under the whole report before the copy goes to the
  // printer, whose spooler may take a while, so a key pressed meanwhile
  // answers the prompt it was pressed at. A printer fault's error screen
  // takes the screen; the prompt is written again under it.
  ReturnToMenuPromptText(console);
  if (paper->wanted()) {
    console.Present();
    if (!paper->Finish(location::kReportFinish)) ReturnToMenuPromptText(console);
  }
  console.WaitAnyKey();
  console.SetColor(color::kBlue);
}

void PrintForecastCopy(Printer& printer, FaultSink& faults, const ReportLines& report) {
  std::optional<OptionalCopy> paper;
  WriteReport(report, printer, faults, {}, paper);
  paper->Finish(location::kReportFinish);
}

std::vector<std::string> ReportCopyLines(FaultSink& faults, const ReportLines& report) {
  ReportLines every_line = report;
  every_line.forecast.paper.clear();
  for (const ForecastLine& line : report.forecast.screen) {
    every_line.forecast.paper.push_back(Joined(line));
  }
  LineRecorder recorder;
  std::optional<OptionalCopy> paper;
  WriteReport(every_line, recorder, faults, {.whole_copy = false}, paper);
  return recorder.lines;
}

}  // namespace nimbrel
