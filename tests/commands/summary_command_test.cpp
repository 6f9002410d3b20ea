// The summary: its words read into its request, with no host and no file,
// and its figures, report, CSV and JSON over the small diary.
#include "commands/summary_command.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commands/sample_diary.h"
#include "common/exit_status.h"
#include "support/memory_command_host.h"

namespace nimbrel {
namespace {

using testing::Cells;
using testing::kSampleDiary;
using testing::MemoryCommandHost;
using testing::Rows;

using summary_command::Parse;
using summary_command::Period;
using summary_command::Request;
using summary_command::SummaryFormat;

// A failed parse is recorded and a default request returned, because a fatal assertion cannot be
// used in a function that returns a value. The caller's own checks then still run.
Request Parsed(std::vector<std::string_view> words) {
  const auto parsed = Parse(words);
  EXPECT_TRUE(std::holds_alternative<Request>(parsed));
  return std::holds_alternative<Request>(parsed) ? std::get<Request>(parsed) : Request{};
}

TEST(SummaryParse, WordsBecomeTypedFields) {
  const Request plain = Parsed({});
  EXPECT_EQ(plain.format, SummaryFormat::kText);
  EXPECT_EQ(plain.by, Period::kMonth);
  EXPECT_EQ(plain.file, "weather.dat");
  EXPECT_FALSE(plain.year || plain.month);

  // "1993-07" fills both the year and the month with no --year given. "--by=day" covers the joined
  // form of an option and its value, and the others the separate form.
  const Request asked = Parsed({"--month", "1993-07", "--by=day", "--format", "json", "--units",
                                "metric", "--strict", "--degree-days", "nws", "--file", "-"});
  EXPECT_EQ(asked.year, 1993);
  EXPECT_EQ(asked.month, 7);
  EXPECT_EQ(asked.by, Period::kDay);
  EXPECT_EQ(asked.format, SummaryFormat::kJson);
  EXPECT_EQ(asked.units, Units::kMetric);
  EXPECT_TRUE(asked.strict);
  EXPECT_EQ(asked.degree_days, DegreeDayRule::kWholeDegreeMean);
  EXPECT_EQ(asked.file, "-");

  // A two-digit year and a month's name may be given as separate options.
  EXPECT_EQ(Parsed({"--year", "93", "--month", "feb", "--by", "year"}).year, 1993);
  EXPECT_EQ(Parsed({"--format", "csv"}).format, SummaryFormat::kCsv);
}

// The first word that does not fit is the one named, as the options stand.
TEST(SummaryParse, TheFirstMisuseIsTheOneSaid) {
  // In the first row both values are bad and only the year is named. In the third each value is
  // good alone, and the misuse is that the month's 1993 and the year's 1994 disagree.
  const struct {
    std::vector<std::string_view> words;
    std::string_view why;
  } cases[] = {
      {{"--year", "1993x", "--format", "xml"}, "not a year: '1993x'"},
      {{"--month", "13"}, "not a month: '13'"},
      {{"--month", "1993-02", "--year", "1994"}, "--month and --year name different years"},
      {{"--format", "xml"}, "not a choice of --format: 'xml'"},
      {{"--by", "week"}, "not a choice of --by: 'week'"},
      {{"--year"}, "option '--year' needs a value"},
      {{"--strict=yes"}, "option '--strict' takes no value"},
      {{"extra"}, "unexpected argument 'extra'"},
  };
  for (const auto& c : cases) {
    const auto parsed = Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<Misuse>(parsed)) << c.why;
    EXPECT_EQ(std::get<Misuse>(parsed).why, c.why);
  }
  // Help ends the parse where it stands, so the unknown option after it is not reported.
  EXPECT_TRUE(std::holds_alternative<HelpAsked>(
      Parse(std::vector<std::string_view>{"--year", "93", "--help", "--bogus"})));
}

// The summary's CSV as one map of key to cell per entry.
std::vector<std::map<std::string, std::string>> SummaryEntries(MemoryCommandHost& host,
                                                               std::string_view by) {
  const std::vector<std::string_view> arguments = {"--format", "csv", "--by", by};
  EXPECT_EQ(RunSummary(arguments, host), kDoneStatus) << host.error;
  // Rows keeps only what ends in CR LF, so a last line without it would be missing from the
  // entries.
  const std::vector<std::string> rows = Rows(host.output);
  std::vector<std::map<std::string, std::string>> entries;
  // The header row gives the keys, so the tests look figures up by column name and do not depend
  // on column order. at() throws if the output holds no rows.
  const std::vector<std::string> keys = Cells(rows.at(0));
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string> cells = Cells(rows[r]);
    EXPECT_EQ(cells.size(), keys.size());
    auto& entry = entries.emplace_back();
    // Both lengths bound the loop, since the size check above does not stop the function and a
    // short row must not be read past its end.
    for (std::size_t i = 0; i < keys.size() && i < cells.size(); ++i) entry[keys[i]] = cells[i];
  }
  // Emptied so that the next run on the same host is read alone, without this run's header and
  // rows before it.
  host.output.clear();
  return entries;
}

TEST(ClimateSummary, FiguresOfTheSampleDiary) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  const auto months = SummaryEntries(host, "month");
  // Nine of the eleven records can be read: 29 February 1993 and month 13 are no dates. The nine
  // fall in four months, and the two for 5 January 1993 count as one day.
  ASSERT_EQ(months.size(), 4u);
  // chronological: July 1968 goes to 2068, July 69 to 1969
  EXPECT_EQ(months[0].at("year") + "-" + months[0].at("month"), "1969-7");
  EXPECT_EQ(months[1].at("year") + "-" + months[1].at("month"), "1992-2");
  EXPECT_EQ(months[2].at("year") + "-" + months[2].at("month"), "1993-1");
  EXPECT_EQ(months[3].at("year") + "-" + months[3].at("month"), "2068-7");

  // Worked from the days left after the correction: highs 32, 50, 20 and lows 12, 30, -5. The lows
  // average 37 / 3 = 12.3, and the daily means 22, 40 and 7.5 average 23.2. The limits are
  // inclusive, so the high of 32 counts as a day at or below 32. Counting the replaced 5 January
  // as well would give 5 days and a high mean of 33.0.
  const std::map<std::string, std::string> january = {
      {"days", "4"},
      {"high_mean", "34.0"},  // 32 (the corrected day), 50, 20; the day of "--" has none
      {"low_mean", "12.3"},
      {"mean", "23.2"},
      {"high_max", "50.0"},
      {"high_max_date", "1993-01-07"},
      {"low_min", "-5.0"},
      {"low_min_date", "1993-01-08"},
      {"hdd", "125.5"},  // 43 + 25 + 57.5
      {"cdd", "0.0"},
      {"days_high_ge_90", "0"},
      {"days_high_le_32", "2"},
      {"days_low_le_32", "3"},
      {"days_low_le_0", "1"},
      {"precip_total", "1.75"},  // the trace adds nothing
      {"days_precip_ge_001", "2"},
      {"days_precip_ge_010", "2"},
      {"days_precip_ge_100", "1"},
      {"days_trace", "1"},
      {"days_snow", "1"},
      {"baro_mean", "30.10"},  // 30.30 (corrected) and 29.90; "-----" and "moot" are none
  };
  for (const auto& [key, value] : january) EXPECT_EQ(months[2].at(key), value) << key;

  // February 1992: 29 February counts in a leap year; a tie keeps the first date
  EXPECT_EQ(months[1].at("days"), "2");
  // Both days have a high of 60, and the 28th wins although the 29th comes first in the diary: the
  // tie goes by date, not by record order.
  EXPECT_EQ(months[1].at("high_max_date"), "1992-02-28");
  // ".5" without a leading zero reads as 0.50, and 0.50 + 0.09 = 0.59.
  EXPECT_EQ(months[1].at("precip_total"), "0.59");
  // Only the 0.50 counts, as 0.09 is just under the limit.
  EXPECT_EQ(months[1].at("days_precip_ge_010"), "1");
  EXPECT_EQ(months[0].at("days_high_ge_90"), "1");
  // The mean of 95 and 75 is 85, which is 20 above the base of 65.
  EXPECT_EQ(months[0].at("cdd"), "20.0");

  const auto years = SummaryEntries(host, "year");
  ASSERT_EQ(years.size(), 4u);
  EXPECT_EQ(years[2].at("year"), "1993");
  // The month column stays in the yearly CSV with an empty cell, so both forms have the same key.
  EXPECT_EQ(years[2].at("month"), "");
  // The diary's readable days of 1993 are all in January, so the year has January's figure.
  EXPECT_EQ(years[2].at("high_mean"), "34.0");
}

TEST(ClimateSummary, AFigureNoDayHasIsNull) {
  MemoryCommandHost host;
  // The date is good but no field holds a value, so the day itself counts while its figures have
  // nothing to be made from.
  host.records = {{"1", "6", "93", "-----", "moot", "moot", "--", "--", "moot", "---"}};
  const auto months = SummaryEntries(host, "month");
  ASSERT_EQ(months.size(), 1u);
  for (const char* key :
       {"high_mean", "low_mean", "mean", "high_max", "high_max_date", "low_min", "hdd", "cdd",
        "days_high_ge_90", "days_low_le_0", "precip_total", "days_trace", "baro_mean"}) {
    // Counts are empty too, not "0": no day was measured, which differs from days that were
    // measured and did not reach the limit.
    EXPECT_EQ(months[0].at(key), "") << key;
  }
  EXPECT_EQ(months[0].at("days"), "1");
  EXPECT_EQ(months[0].at("days_snow"), "");

  const std::vector<std::string_view> json = {"--format", "json"};
  EXPECT_EQ(RunSummary(json, host), kDoneStatus);
  // The same absence that is an empty cell in the CSV is null in the JSON.
  EXPECT_NE(host.output.find("\"high_mean\": null"), std::string::npos);
  EXPECT_NE(host.output.find("\"records\": 1,"), std::string::npos);
}

TEST(ClimateSummary, YearAndMonthKeepOnlyThosePeriods) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  const std::vector<std::string_view> arguments = {"--format", "json",    "--year",
                                                   "1993",     "--month", "jan"};
  EXPECT_EQ(RunSummary(arguments, host), kDoneStatus);
  const std::string& json = host.output;
  // The record and unread counts cover the whole diary, not just the period asked for: all 11
  // records, and the 2 whose dates do not exist.
  EXPECT_NE(json.find("\"records\": 11,"), std::string::npos);
  EXPECT_NE(json.find("\"unread\": 2,"), std::string::npos);
  EXPECT_NE(json.find("{\"year\": 1993, \"month\": 1, \"days\": 4,"), std::string::npos) << json;
  // Searching the whole text shows that the other periods are left out of the month list and the
  // year list alike.
  EXPECT_EQ(json.find("1992"), std::string::npos);
  EXPECT_NE(json.find("\"years\": [\n    {\"year\": 1993, \"days\": 4,"), std::string::npos);
}

TEST(ClimateSummary, TheReportByMonthAndByYearFitsEightyColumns) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  EXPECT_EQ(RunSummary({}, host), kDoneStatus);
  const std::string report = host.output;
  // Each year's report starts with a form feed, so that it prints on a new page.
  EXPECT_NE(report.find("\fClimate summary for 1993, weather.dat\n"), std::string::npos);
  // 28 is the number of January days without a high or low, 31 - 3. The heating figure of 125.5 is
  // shown rounded to 126, and the extremes carry only their day, 7 and 8.
  EXPECT_NE(
      report.find("\nJan   28  28 34.0 12.3  23.2 50.0 7   -5.0 8    126    0    0    2   3   1\n"),
      std::string::npos)
      << report;
  // The missing days are now counted against the year, 365 - 3 = 362, and the dates need their
  // month as well.
  EXPECT_NE(report.find("\nYear 362 362 34.0 12.3  23.2 50.0 1/7 -5.0 1/8  126"),
            std::string::npos);
  // Here 4 days are held and 27 missing, one more held than for temperature, because 6 January has
  // a precipitation of 0.0 but no high or low.
  EXPECT_NE(report.find("\nJan     4     27  1.75    1.25 8       2     2     1     1    1\n"),
            std::string::npos);
  const std::vector<std::string_view> by_year = {"--by", "year"};
  host.output.clear();
  EXPECT_EQ(RunSummary(by_year, host), kDoneStatus);
  const std::string years = host.output;
  EXPECT_NE(years.find("\nYear  hi  lo high  low"), std::string::npos) << years;
  // One day held leaves 364 missing in 1969. The row for 2068 below expects 365, since that is a
  // leap year.
  EXPECT_NE(years.find(
                "\n1969 364 364 95.0 75.0  85.0 95.0 7/4  75.0 7/4     0   20    1    0   0   0\n"),
            std::string::npos)
      << years;
  // a dry year has no wettest day
  EXPECT_NE(years.find("\n2068    1    365  0.00    0.00" + std::string(10, ' ') + "0"),
            std::string::npos);
  // The yearly report must not carry month rows as well.
  EXPECT_EQ(years.find("\nJan "), std::string::npos);
  for (const std::string& text : {report, years}) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a character of
      // several bytes counts as one column.
      EXPECT_LE(
          std::count_if(line.begin(), line.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }),
          80)
          << line;
    }
  }
}

// The JSON's file name is valid UTF-8 whatever bytes the name holds.
TEST(ClimateSummary, TheJsonNamesTheFileInValidUtf8) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  // The name holds an escape character and a byte that is never valid in UTF-8, so neither could
  // stand in the JSON as it is.
  const std::vector<std::string_view> arguments = {"--format", "json", "--file", "a\x1b\xff.dat"};
  EXPECT_EQ(RunSummary(arguments, host), kDoneStatus);
  // The name is made showable first and then escaped for JSON: the escape character becomes the
  // text \x1b, whose backslash JSON doubles, and 0xFF becomes the replacement character.
  EXPECT_TRUE(host.output.starts_with(
      "{\n  \"file\": \"a\\\\x1b\xef\xbf\xbd.dat\",\n  \"station\": null,\n  \"units\": \"us\",\n"))
      << host.output;
}

}  // namespace
}  // namespace nimbrel
