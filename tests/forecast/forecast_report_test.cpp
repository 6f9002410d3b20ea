/*
 * Runs the forecast report on fixed readings and compares what reaches the screen and the
 * simulated printer with complete expected text. A Report loads the phrases, sets the town, types
 * the closing key and runs the report in its constructor, and the checks then read the last
 * recorded wait. Tests that change the date or make the printer fail set up a TestRig themselves,
 * since that has to happen before the report starts. Expected paper is put together from a fixed
 * top, the forecast lines and a fixed footer.
 */
#include "forecast/forecast_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/forecast.h"
#include "support/screen_expect.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::kTitleFrameColours;
using testing::kTitleFrameRows;
using testing::Row;
using testing::ScreenIs;
using testing::TestRig;

// Takes plain ints so that calls stay free of casts, and narrows them to the 16-bit fields here.
// Values outside -32768 to 32767 would not survive that.
ForecastReadings Readings(float barometer, Trend trend, int temperature, int wind, int sky,
                          PrintChoice print_choice) {
  ForecastReadings readings;
  readings.barometer = barometer;
  readings.trend = trend;
  readings.temperature = static_cast<std::int16_t>(temperature);
  readings.wind_direction = static_cast<std::int16_t>(wind);
  readings.sky_condition = static_cast<std::int16_t>(sky);
  readings.print_choice = print_choice;
  return readings;
}

// A report for `town`, with the key that ends it already typed.
struct Report {
  // The phrases and the town must be in the state, and the closing key in the queue, before the
  // last statement, because the report runs to its end there. With a printer fault that waits for
  // a key of its own, one blank is not enough.
  Report(const ForecastReadings& readings, std::string town = "Reno", std::string_view keys = " ") {
    LoadForecastData(state);
    state.city_name = std::move(town);
    rig.host.Type(keys);
    ForecastReport(rig.services, state, readings);
  }
  // The report as it stood at the key wait that ends it.
  const Screen& Shown() const { return rig.host.waits().back(); }

  TestRig rig;
  ForecastState state;
};

TEST(ForecastReport, PressureHeaderSeparatorAndForecastLines) {
  // Rule 2 gives three lines, rule 5 five and rule 8 three. They start on row 12, so the eleventh
  // falls on row 22.
  const Report r(Readings(30.0f, Trend::kRising, 45, 8, 1, PrintChoice::kScreenOnly));
  const Screen& shown = r.Shown();
  // Rules 2, 5 and 8 make eleven lines: the last is on row 22, under the prompt.
  EXPECT_TRUE(ScreenIs(shown, kTitleFrameRows + R"(

       30 inches of mercury equals 1016 MB of atmospheric pressure.

              Reno's 24 hour forecast for 12-21-2026 is:
--------------------------------------------------------------------------------
    Clear or scattered clouds
    The temperature is 45 degrees F.
    Little temperature change
    Clear or scattered clouds
    Increasing clouds
    Slowly rising temperatures
    The temperature is 45 and will rise to approx  50 degrees F.
    Precipitation possible within 24 hours
    Little temperature change
    However, if barometer falls for the next 6 hours, then
    Clear or scat  Press any key to return to menu...)",
                       kTitleFrameColours + R"(

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk)"));
  // Row 12 is the first forecast line, and column 5 its first letter after four blanks.
  EXPECT_EQ(shown.at(12, 5).bg, 7);
  // With the screen-only choice not one line may be sent to the printer.
  EXPECT_EQ(r.rig.printer.lines_tried(), 0);
  EXPECT_TRUE(r.rig.printer.copies().empty());
  // The prompt is written in another colour than the text above it, so this checks the colour the
  // report leaves behind.
  EXPECT_EQ(r.rig.screen().colors().fg, 1);
}

TEST(ForecastReport, ReadingsAndMillibarsInTheNumberFormat) {
  const std::pair<float, const char*> cases[] = {
      {30.0f, "       30 inches of mercury equals 1016 MB"},
      {34.0f, "       34 inches of mercury equals 1151 MB"},
      {27.0f, "       27 inches of mercury equals 914 MB"},
      {29.92f, "       29.92 inches of mercury equals 1013 MB"},
  };
  // Whole readings appear without a decimal point, and millibars are rounded to an integer, so
  // 29.92 keeps its digits while its pressure reads 1013.
  for (const auto& [barometer, start] : cases) {
    const Report r(Readings(barometer, Trend::kRising, 45, 1, 3, PrintChoice::kScreenOnly));
    EXPECT_EQ(Row(r.Shown(), 8), std::string(start) + " of atmospheric pressure.") << barometer;
  }
}

TEST(ForecastReport, TheDateIsMonthDayYearWithLeadingZeros) {
  TestRig rig;
  // The date is given as year, month, day but written as month-day-year. A one-digit month and day
  // show the padding: 3 and 7 become 03 and 07.
  rig.host.SetToday({2027, 3, 7});
  rig.host.Type(" ");
  ForecastState state;
  LoadForecastData(state);
  state.city_name = "Ely";
  ForecastReport(rig.services, state,
                 Readings(30.0f, Trend::kRising, 45, 1, 3, PrintChoice::kScreenOnly));
  EXPECT_EQ(Row(rig.host.waits().back(), 10),
            "              Ely's 24 hour forecast for 03-07-2027 is:");
}

TEST(ForecastReport, AnEmptyTownLeavesJustTheBlanks) {
  // The town is placed between fixed pieces of text, so an empty one closes the gap after the
  // fourteen blanks and moves nothing else.
  const Report r(Readings(30.0f, Trend::kRising, 45, 1, 3, PrintChoice::kScreenOnly), "");
  EXPECT_EQ(Row(r.Shown(), 10), "              's 24 hour forecast for 12-21-2026 is:");
}

TEST(ForecastReport, ALongTownRunsOnAndPushesTheRestDown) {
  // This is the shortest town that overflows: 14 blanks, 29 letters and 34 characters of text make
  // 77, and the four of " is:" would make 81 on an 80-column row. With 28 letters it would just
  // fit.
  const std::string town(29, 'W');
  const Report r(Readings(30.0f, Trend::kRising, 45, 1, 3, PrintChoice::kScreenOnly), town);
  const Screen& shown = r.Shown();
  EXPECT_EQ(Row(shown, 10), std::string(14, ' ') + town + "'s 24 hour forecast for 12-21-2026");
  // The piece that does not fit moves to the next row whole, with its leading blank, and is not
  // split at column 80.
  EXPECT_EQ(Row(shown, 11), " is:");
  // Without the overflow the separator is on row 11 and the first forecast line on row 12, so both
  // are one row lower here.
  EXPECT_EQ(Row(shown, 12), std::string(80, '-'));
  EXPECT_EQ(Row(shown, 13), "    Little change in forecast.");
}

TEST(ForecastReport, TwelveLinesScrollAndThePromptOverwritesTheLastOne) {
  // Rules 26, 30 and 31 give 4 + 5 + 3 = 12 lines, one more than fits above row 23.
  const Report r(Readings(29.5f, Trend::kRising, 45, 8, 5, PrintChoice::kScreenOnly));
  // The whole screen has moved up one row: the frame has lost its top border and the pressure line
  // is on row 7 instead of 8. The prompt keeps to row 22, which now holds the twelfth line, so its
  // first 17 columns are all that remains of that line.
  EXPECT_TRUE(ScreenIs(r.Shown(), R"(
║                                                                              ║
║              Nimbrel - version 3.50                                          ║
║                Forecasts, calculators and a diary for home weather watchers  ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝

       29.5 inches of mercury equals 999 MB of atmospheric pressure.

              Reno's 24 hour forecast for 12-21-2026 is:
--------------------------------------------------------------------------------
    Precip. ending within 6 hours
    Windy
    The temperature is 45 degrees F.
    Turning colder
    Possible period of heavy precip
    Precip. ending within 12 hours
    Windy
    Possible wind shift to W, NW, or N
    Turning colderto approx.  40 degrees F.
    The temperature is 45 degrees F.
    Precip. continuing
    Possible peri  Press any key to return to menu...)"));
}

// The paper of a copy: everything above the forecast lines, then the lines.
std::vector<std::string> PaperTop(const std::string& pressure_line, const std::string& header) {
  return {"",
          "",
          "",
          "",
          "                             Nimbrel - version 3.50",
          "",
          pressure_line,
          "",
          header,
          std::string(80, '_')};
}

// The argument is a copy, so the caller's lines stay as they were while the footer is added.
std::vector<std::string> WithFooter(std::vector<std::string> lines) {
  lines.insert(lines.end(), 6, "");
  lines.push_back("  ~~~~~~~~~~~~~~~~~");
  lines.push_back("  Nimbrel - version 3.50, the home weather watcher's forecaster");
  lines.push_back("  For help, questions or to report a problem, see the README");
  lines.push_back("  file that comes with the program: it tells where problems");
  lines.push_back("  are reported and how to describe what happened.");
  // The blank lines after the text are part of the copy too, and leaving them out would fail the
  // line-for-line comparison.
  lines.insert(lines.end(), 4, "");
  return lines;
}

// The defaults match a reading of 29.9, which gives 1013 millibars. A test with another reading
// must pass both values, as they are not derived from each other here.
std::vector<std::string> ExpectedCopy(const std::vector<std::string>& forecast,
                                      const std::string& reading = "29.9", int millibars = 1013) {
  std::vector<std::string> lines =
      PaperTop("        " + reading + " inches of mercury equals " + std::to_string(millibars) +
                   " MB of atmospheric pressure.",
               "              Reno's 24 hour forecast for 12-21-2026 is:");
  lines.insert(lines.end(), forecast.begin(), forecast.end());
  return WithFooter(lines);
}

TEST(ForecastReport, ThePrintedCopyLineForLine) {
  const Report r(Readings(30.0f, Trend::kRising, 45, 8, 1, PrintChoice::kPrintedCopy));
  // ASSERT is needed because the next check indexes the copy, which would be out of range if none
  // was finished.
  ASSERT_EQ(r.rig.printer.copies().size(), 1u);
  EXPECT_EQ(r.rig.printer.copies()[0],
            ExpectedCopy({"    Clear or scattered clouds", "    The temperature is 45 degrees F.",
                          "    Little temperature change"},
                         "30", 1016));
  // Only the first rule that holds is shown too.
  EXPECT_EQ(Row(r.Shown(), 14), "    Little temperature change");
  // The same readings give eleven lines without a printed copy. Here rule 2 ends on row 14 and
  // rules 5 and 8 are left out, so row 15 stays blank.
  EXPECT_EQ(Row(r.Shown(), 15), "");
}

TEST(ForecastReport, APrintedFallbackLine) {
  const Report r(Readings(29.9f, Trend::kRising, 45, 1, 3, PrintChoice::kPrintedCopy));
  ASSERT_EQ(r.rig.printer.copies().size(), 1u);
  // When no rule holds, the fallback line is printed like a rule's text, with the full top and
  // footer around it.
  EXPECT_EQ(r.rig.printer.copies()[0], ExpectedCopy({"    Little change in forecast."}));
  EXPECT_EQ(Row(r.Shown(), 12), "    Little change in forecast.");
}

TEST(ForecastReport, ADeviceFaultIsShownOnceAndTheForecastGoesOnUnprinted) {
  TestRig rig;
  rig.printer.FailLine(9, PrinterFailure::kFault);  // the header line
  // Two keys are needed: the first leaves the fault message and the second ends the report.
  rig.host.Type("  ");
  ForecastState state;
  LoadForecastData(state);
  state.city_name = "Reno";
  ForecastReport(rig.services, state,
                 Readings(29.9f, Trend::kRising, 45, 1, 3, PrintChoice::kPrintedCopy));

  const Screen& fault = rig.host.waits().at(0);
  EXPECT_EQ(Row(fault, 2), "  ********  ERROR # 25   ********");
  EXPECT_EQ(Row(fault, 5), "  Device fault...could be your printer");
  EXPECT_EQ(Row(fault, 6), "  and it's in line number 2205");
  // A copy that breaks off is cancelled and does not count as a finished one, even though eight
  // lines went through before it.
  EXPECT_TRUE(rig.printer.copies().empty());
  EXPECT_EQ(rig.printer.cancelled(), 1);
  // Nine tries and no more show that printing is given up after the fault and not resumed with the
  // next line.
  EXPECT_EQ(rig.printer.lines_tried(), 9);
  // The forecast itself goes on to its end.
  ASSERT_EQ(rig.host.waits().size(), 2u);
  // The single fallback line stands on row 12, so nothing lies under the prompt here and its row
  // starts with blanks.
  EXPECT_EQ(Row(rig.host.waits()[1], 22), "                   Press any key to return to menu...");
}

TEST(ForecastReport, PrinterFaultsThatEndTheForecast) {
  const std::pair<PrinterFailure, const char*> faults[] = {
      {PrinterFailure::kOutOfPaper, "  Out of paper...load paper into your printer"},
      {PrinterFailure::kTimedOut, "  Device timeout"},
  };
  for (const auto& [failure, message] : faults) {
    TestRig rig;
    rig.printer.FailLine(12, failure);  // the first forecast line
    // One key is enough, since the report ends after the message and never gets to its closing
    // prompt.
    rig.host.Type(" ");
    ForecastState state;
    LoadForecastData(state);
    // Unlike a device fault, these failures leave the report by exception. The message has already
    // been shown and acknowledged by then, so whoever catches it need not show it again.
    EXPECT_THROW(
        ForecastReport(rig.services, state,
                       Readings(29.9f, Trend::kRising, 45, 8, 1, PrintChoice::kPrintedCopy)),
        ReturnToMainMenu);
    EXPECT_EQ(Row(rig.host.waits().at(0), 5), message);
    // The job is cancelled before the exception leaves the report, so no half-printed copy stays
    // open.
    EXPECT_EQ(rig.printer.cancelled(), 1);
    EXPECT_TRUE(rig.printer.copies().empty());
    EXPECT_EQ(rig.host.waits().size(), 1u);
  }
}

TEST(ForecastReport, NoSpoolerToPrintWithEndsTheForecastBeforeThePaper) {
  TestRig rig;
  // The failure is set for the start of the job and not for a line, so there is nothing on paper
  // yet when the report ends.
  rig.printer.FailBegin(PrinterFailure::kUnavailable);
  rig.host.Type(" ");
  ForecastState state;
  LoadForecastData(state);
  EXPECT_THROW(ForecastReport(rig.services, state,
                              Readings(29.9f, Trend::kRising, 45, 8, 1, PrintChoice::kPrintedCopy)),
               ReturnToMainMenu);
  EXPECT_EQ(Row(rig.host.waits().at(0), 5), "  Device unavailable");
  // Zero tries separate this case from a failure on the first line, which would count as one.
  EXPECT_EQ(rig.printer.lines_tried(), 0);
}

}  // namespace
}  // namespace nimbrel
