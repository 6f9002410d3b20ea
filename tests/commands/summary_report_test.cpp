// The summary as a report: a page a year of two tables whose columns never
// run together, the title fitted to 80 columns, the month asked for, a
// diary cut short, metric headings.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/summary_output.h"
#include "console/calendar_date.h"
#include "support/text_into.h"

namespace nimbrel {
namespace {

using testing::TextInto;

// month, day, year, barometer, dry bulb, wet bulb, high, low, precip, snow
DiaryRecord Day(const std::string& month, const std::string& day, const std::string& year,
                const std::string& high, const std::string& low, const std::string& precip,
                const std::string& snow = " N") {
  return {month, day, year, "30.00", "moot", "moot", high, low, precip, snow};
}

struct Report {
  std::vector<DiaryRecord> diary;
  std::string file = "weather.dat";
  SummaryForm form = {};
  SummaryCounts counts = {};
};

std::string Written(const Report& report) {
  DiaryDays days(std::nullopt, report.form.month);
  for (const DiaryRecord& record : report.diary) days.Add(record);
  std::string text;
  TextInto sink(text);
  {
    TextOutput out(sink);
    WriteSummaryReport(days, report.file, report.counts, report.form, out);
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Characters, not bytes: the headings hold "≥", "≤" and "°".
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

// The blank-separated words of the line that starts with `label`.
std::vector<std::string> WordsOf(const std::string& text, const std::string& label,
                                 std::size_t which = 0) {
  for (const std::string& line : Lines(text)) {
    if (!line.starts_with(label + " ") || which-- > 0) continue;
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
  }
  return {};
}

// The year of the sample diary as the README shows it.
std::vector<DiaryRecord> AColdYear() {
  return {
      Day("1", "3", "93", "-30.5", "-52.0", "0.02", " Y"),
      Day("12", "28", "93", "-40.0", "-52.0", "1.30", " Y"),
      Day("7", "14", "93", "134.0", "101.5", "0.0", "---"),
      Day("6", "30", "93", "-29.9", "-47.7", " T", " N"),
  };
}

// Whatever the weather, each column is as wide as its widest value, one
// blank at least between columns, and every line fits 80 columns.
TEST(ClimateReport, ColumnsNeverRunTogether) {
  std::vector<DiaryRecord> arctic;
  for (int day = 1; day <= 31; ++day) {
    for (int month = 1; month <= 12; ++month) {
      if (day > 28 && month == 2) continue;
      if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) continue;
      arctic.push_back(Day(std::to_string(month), std::to_string(day), "1993", "-20.5",
                           month == 12 && day == 28 ? "-79.8" : "-60.5", "0.01"));
    }
  }
  for (const auto& diary : {AColdYear(), arctic}) {
    const std::string report = Written({.diary = diary});
    for (const std::string& line : Lines(report)) EXPECT_LE(Columns(line), 80u) << line;
    // sixteen columns of temperature, eleven of precipitation on the year's lines
    EXPECT_EQ(WordsOf(report, "Year", 0).size(), 16u) << report;
    EXPECT_EQ(WordsOf(report, "Year", 1).size(), 11u) << report;
  }
  const std::string cold = Written({.diary = AColdYear()});
  const std::vector<std::string> year = WordsOf(cold, "Year");
  EXPECT_EQ(year[7], "7/14");
  EXPECT_EQ(year[9], "1/3");  // the first of the two coldest days
  const std::vector<std::string> arctic_year = WordsOf(Written({.diary = arctic}), "Year");
  EXPECT_EQ(arctic_year[8], "-79.8");
  EXPECT_EQ(arctic_year[9], "12/28");
  EXPECT_EQ(arctic_year[10], "38517");
}

TEST(ClimateReport, TwoTablesAYearNamedByWhatTheyCount) {
  const std::string report = Written({.diary = AColdYear()});
  const std::vector<std::string> lines = Lines(report);
  EXPECT_EQ(lines[0], "Climate summary for 1993, weather.dat");
  EXPECT_EQ(lines[2], "Temperature, \u00b0F");
  EXPECT_NE(report.find("  Heat Cool High High Low Low\n"), std::string::npos) << report;
  EXPECT_NE(report.find("   dd   dd  \u226590  \u226432 \u226432  \u22640\n"), std::string::npos);
  EXPECT_NE(report.find("\nPrecipitation, inches\n"), std::string::npos);
  EXPECT_NE(report.find("\u22650.01 \u22650.10 \u22651.00  days days\n"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("Rain"), std::string::npos);
  // the days, those without precipitation, total, wettest day and its
  // date, the three amounts, trace days, snow days
  const std::vector<std::string> precipitation = WordsOf(report, "Year", 1);
  EXPECT_EQ(precipitation, (std::vector<std::string>{"Year", "4", "361", "1.32", "1.30", "12/28",
                                                     "2", "1", "1", "1", "2"}));
  const std::vector<std::string> january = WordsOf(report, "Jan", 0);
  EXPECT_EQ(january[1], "30");  // days without a high
  EXPECT_EQ(january[9], "3");   // the day of the lowest, on a month's line
}

// Degree days are whole in the report, rounded from their exact value.
TEST(ClimateReport, WholeDegreeDaysRoundTheirExactValue) {
  std::vector<DiaryRecord> diary;
  for (int day = 1; day <= 10; ++day) {
    diary.push_back(Day("1", std::to_string(day), "93", "15.0", "14.5", "0.0"));
  }
  diary.push_back(Day("2", "1", "93", "65.0", "65.2", "0.0"));  // a tenth of a cooling day
  diary.push_back(Day("2", "2", "93", "65.0", "65.8", "0.0"));  // and four tenths: half a day
  const std::string report = Written({.diary = diary});
  EXPECT_EQ(WordsOf(report, "Jan")[10], "503");  // 10 times 50.25
  EXPECT_EQ(WordsOf(report, "Feb")[11], "1");    // 0.5
}

TEST(ClimateReport, ALongPathGivesWayAtItsStart) {
  const std::string path = "/home/a-weather-watcher/" + std::string(60, 'd') + "/weather.dat";
  const std::string report = Written({.diary = AColdYear(), .file = path});
  EXPECT_EQ(Lines(report)[0], "Climate summary for 1993, \u2026/weather.dat");
  const std::string exact = "/home/" + std::string(43, 'w') + ".dat";
  EXPECT_EQ(Lines(Written({.diary = AColdYear(), .file = exact}))[0],
            "Climate summary for 1993, " + exact);
  const std::string control = Written({.diary = AColdYear(), .file = "my\x1b]0;owned\a.dat"});
  EXPECT_EQ(Lines(control)[0], "Climate summary for 1993, my\\x1b]0;owned\\x07.dat");
}

// With one month of each year, no line pretends to be the year.
TEST(ClimateReport, AMonthAloneHasNoYearLine) {
  std::vector<DiaryRecord> diary = AColdYear();
  diary.push_back(Day("1", "9", "94", "10", "0", "0.0"));
  const std::string report = Written({.diary = diary, .form = {.month = 1}});
  EXPECT_NE(report.find("Climate summary for January 1993, weather.dat\n"), std::string::npos);
  EXPECT_NE(report.find("Climate summary for January 1994, weather.dat\n"), std::string::npos);
  EXPECT_EQ(report.find("\nYear"), std::string::npos) << report;
  const std::string by_year = Written({.diary = diary, .form = {.by_year = true, .month = 1}});
  EXPECT_NE(by_year.find("Climate summary of January by year, weather.dat\n"), std::string::npos);
  EXPECT_EQ(WordsOf(by_year, "1994", 1)[1], "1");  // the days of January 1994
}

// A page a year, so that a printer starts each year on a page of its own.
TEST(ClimateReport, YearsAreSeparatedByAFormFeed) {
  std::vector<DiaryRecord> diary = AColdYear();
  diary.push_back(Day("1", "9", "94", "10", "0", "0.0"));
  diary.push_back(Day("1", "9", "2001", "10", "0", "0.0"));
  const std::string report = Written({.diary = diary});
  EXPECT_TRUE(report.starts_with("Climate summary for 1993, "));
  EXPECT_NE(report.find("reading.\n\fClimate summary for 1994, "), std::string::npos) << report;
  EXPECT_NE(report.find("reading.\n\fClimate summary for 2001, "), std::string::npos);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 2);
  const std::string by_year =
      Written({.diary = diary, .form = {.by_year = true, .month = std::nullopt}});
  EXPECT_EQ(by_year.find('\f'), std::string::npos);
}

TEST(ClimateReport, ACutShortDiaryIsSaidOnItsLastLine) {
  const std::string report = Written(
      {.diary = AColdYear(), .counts = {4, 0, "record 5 is cut short by the end of the file", {}}});
  EXPECT_TRUE(
      report.ends_with("\n4 records read, 0 with a date that does not read.\n"
                       "The diary was not read to its end: record 5 is cut short by the "
                       "end of the file.\n"))
      << report;
  EXPECT_TRUE(Written({.diary = AColdYear(), .counts = {4, 0, "", {}}})
                  .ends_with("\n4 records read, 0 with a date that does not read.\n"));
}

// Each table shows the days each reading misses; under --strict a figure
// left out is blank, where one no day has is "--", and the legend says why.
TEST(ClimateReport, MissingDaysShowAndStrictFiguresLeftOutAreBlank) {
  std::vector<DiaryRecord> june;
  for (int day = 1; day <= 30; ++day) {
    if (day == 9) continue;
    june.push_back(Day("6", std::to_string(day), "93", "70", day == 3 ? "--" : "50", "0.00"));
  }
  struct ReportCase {
    const char* why;
    bool strict;
    std::size_t table;
    std::vector<std::string> june;
  };
  const ReportCase cases[] = {
      {"every figure from the days there",
       false,
       0,
       {"Jun", "1", "2", "70.0", "50.0", "60.0", "70.0", "1", "50.0", "1", "140", "0", "0", "0",
        "0", "0"}},
      {"a mean kept, the rest left out", true, 0, {"Jun", "1", "2", "70.0", "50.0", "60.0"}},
      {"a dry month has no wettest day",
       false,
       1,
       {"Jun", "29", "1", "0.00", "0.00", "0", "0", "0", "0", "0"}},
      {"precipitation left out", true, 1, {"Jun", "29", "1"}},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string report =
        Written({.diary = june, .form = {.month = 6, .units = Units::kUs, .strict = c.strict}});
    EXPECT_EQ(WordsOf(report, "Jun", c.table), c.june) << report;
    EXPECT_EQ(report.find("\nBlank: left out") != std::string::npos, c.strict);
  }
  const std::string no_lows =
      Written({.diary = {Day("6", "1", "93", "70", "--", "0.00")},
               .form = {.month = std::nullopt, .units = Units::kUs, .strict = true}});
  EXPECT_EQ(WordsOf(no_lows, "Jun", 0), (std::vector<std::string>{"Jun", "29", "30"}));
  const std::string lenient = Written({.diary = {Day("6", "1", "93", "70", "--", "0.00")}});
  EXPECT_EQ(WordsOf(lenient, "Jun", 0)[4], "--");  // no day of June has a low
}

TEST(ClimateReport, MetricHeadingsNameTheirUnits) {
  const std::string report =
      Written({.diary = AColdYear(),
               .form = {.by_year = false, .month = std::nullopt, .units = Units::kMetric}});
  EXPECT_NE(report.find("\nTemperature, \u00b0C\n"), std::string::npos);
  EXPECT_NE(report.find("\nPrecipitation, mm\n"), std::string::npos);
  // The limits as counted: 90 F and 0 F are 32.2 C and -17.8 C.
  EXPECT_NE(report.find(" \u226532.2   \u22640  \u22640 \u2264-17.8\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("degree days in \u00b0C from 18.3 \u00b0C"), std::string::npos);
  const std::vector<std::string> year = WordsOf(report, "Year");
  EXPECT_EQ(year[6], "56.7");                        // 134.0 F
  EXPECT_EQ(year[8], "-46.7");                       // -52.0 F
  EXPECT_EQ(WordsOf(report, "Year", 1)[3], "33.5");  // 1.32 inches
  // A whole year of hot summer days and cold winter nights fits 80 columns;
  // the year above, of four world-record days and 361 missing, takes 83.
  std::vector<DiaryRecord> full_year;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(1993, month); ++day) {
      const bool summer = month >= 6 && month <= 8;
      full_year.push_back(Day(std::to_string(month), std::to_string(day), "93",
                              summer ? "104.0" : "41.0", summer ? "71.5" : "-12.5", "0.31"));
    }
  }
  const std::string full =
      Written({.diary = full_year,
               .form = {.by_year = false, .month = std::nullopt, .units = Units::kMetric}});
  for (const std::string& line : Lines(full)) EXPECT_LE(Columns(line), 80u) << line;
}

}  // namespace
}  // namespace nimbrel
