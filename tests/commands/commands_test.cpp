// The three commands over a small diary that holds every reading rule:
// the figures of the summary, the rows of the export, the chart's form.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "commands/chart_command.h"
#include "commands/export_command.h"
#include "commands/summary_command.h"
#include "common/exit_status.h"
#include "support/memory_command_host.h"

namespace nimbrel {
namespace {

using testing::MemoryCommandHost;

// month, day, year, barometer, dry bulb, wet bulb, high, low, precip, snow
const std::vector<DiaryRecord> kSampleDiary = {
    {"Jan", "5", "93", "30.10", "moot", "moot", "30", "10", " T", " N"},
    {"01", "06", "1993", "-----", "moot", "moot", "--", "--", "0.0", "---"},
    {"january", "7", "93", "29.90", "40", "35", "50", "30", "0.50", " Y"},
    {"1", "8", "93", "moot", "moot", "moot", "20", "-5", "1.25", " N"},
    {"JAN", "5", "93", "30.30", "moot", "moot", "32", "12", " t", " N"},  // corrects 5 January
    {"2", "29", "93", "30.00", "50", "45", "60", "40", "0.0", "---"},     // no such day
    {"2", "29", "92", "30.00", "50", "45", "60", "40", ".5", " N"},
    {"2", "28", "92", "30.00", "50", "45", "60", "41", "0.09", " N"},
    {"7", "4", "69", "29.80", "88", "80", "95", "75", "0.10", " N"},
    {"7", "4", "68", "29.80", "88", "80", "91", "70", "0.0", "---"},
    {"13", "1", "93", "30.00", "50", "45", "60", "40", "0.0", "---"},
};

// Splits at every comma and takes no account of quotes, so a row has one cell more than it has
// commas and an empty row gives one empty cell. A quoted cell such as "30,1" would come out as
// two, which is why the export test compares whole rows instead.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  // The comma is found in the loop's condition and used again in its step, so two commas side by
  // side yield an empty cell between them. "1,,7" gives "1", "" and "7", the last from the line
  // after the loop.
  for (std::size_t comma; (comma = row.find(',', start)) != std::string_view::npos;
       start = comma + 1) {
    cells.emplace_back(row.substr(start, comma - start));
  }
  cells.emplace_back(row.substr(start));
  return cells;
}

// A row counts once its CR LF is found; text after the last CR LF is dropped without notice. The
// row counts in these tests therefore also show that the last row is ended, and they include the
// heading row.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    rows.push_back(text.substr(start, end - start));
  }
  return rows;
}

// The summary's CSV as one map of key to cell per entry.
std::vector<std::map<std::string, std::string>> SummaryEntries(MemoryCommandHost& host,
                                                               std::string_view by) {
  // Reads the heading and the entries back by column name, so the tests hold when columns change
  // places. The host's output must be empty on entry, or rows left by an earlier run would be
  // taken for this one's. It also expects the run to succeed, so it does not suit a diary with a
  // damaged end.
  const std::vector<std::string_view> arguments = {"--format", "csv", "--by", by};
  EXPECT_EQ(RunSummary(arguments, host), kDoneStatus) << host.error;
  const std::vector<std::string> rows = Rows(host.output);
  std::vector<std::map<std::string, std::string>> entries;
  // A run that wrote no complete row makes at(0) throw, which ends the test as a failure there
  // rather than reading past an empty vector.
  const std::vector<std::string> keys = Cells(rows.at(0));
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string> cells = Cells(rows[r]);
    // This check does not stop the test, so the loop below is bounded by both lengths and a short
    // row cannot be read past its end.
    EXPECT_EQ(cells.size(), keys.size());
    auto& entry = entries.emplace_back();
    for (std::size_t i = 0; i < keys.size() && i < cells.size(); ++i) entry[keys[i]] = cells[i];
  }
  // Clearing lets one host serve several calls: the next call would otherwise find this run's
  // heading at row 0. The records stay in place.
  host.output.clear();
  return entries;
}

// Works the small diary through by month and then by year. Of its 11 records, two have no usable
// date and one replaces an earlier record of the same day, which leaves eight days in four months.
TEST(ClimateSummary, FiguresOfTheSampleDiary) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  const auto months = SummaryEntries(host, "month");
  // A fatal check, since the lines below index the entries and would read outside the vector if a
  // month were lost.
  ASSERT_EQ(months.size(), 4u);
  // chronological: July 1968 goes to 2068, July 69 to 1969
  EXPECT_EQ(months[0].at("year") + "-" + months[0].at("month"), "1969-7");
  EXPECT_EQ(months[1].at("year") + "-" + months[1].at("month"), "1992-2");
  EXPECT_EQ(months[2].at("year") + "-" + months[2].at("month"), "1993-1");
  EXPECT_EQ(months[3].at("year") + "-" + months[3].at("month"), "2068-7");

  // The means are taken over the days that have the readings: lows 12, 30 and -5 give 37 / 3 =
  // 12.3, and the day means 22, 40 and 7.5 give 69.5 / 3 = 23.2. The heating degree days are 65
  // less each day mean: 43, 25 and 57.5. A day without high and low still counts among the 4 days.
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
  // Both days have a high of 60 and the 29th stands first in the file, so the tie goes to the
  // earlier date, not to the earlier record.
  EXPECT_EQ(months[1].at("high_max_date"), "1992-02-28");
  EXPECT_EQ(months[1].at("precip_total"), "0.59");
  // The two amounts are .5 and 0.09; the second falls just under the 0.10 limit, so one day
  // counts.
  EXPECT_EQ(months[1].at("days_precip_ge_010"), "1");
  EXPECT_EQ(months[0].at("days_high_ge_90"), "1");
  // A high of 95 and a low of 75 have the mean 85, which is 20 above the base of 65.
  EXPECT_EQ(months[0].at("cdd"), "20.0");

  const auto years = SummaryEntries(host, "year");
  ASSERT_EQ(years.size(), 4u);
  EXPECT_EQ(years[2].at("year"), "1993");
  // The month column stays in the CSV when grouping by year, with an empty cell, so both groupings
  // can be read by the same names.
  EXPECT_EQ(years[2].at("month"), "");
  EXPECT_EQ(years[2].at("high_mean"), "34.0");
}

// Keeps "no reading" apart from zero: a count or total that no day can supply is an empty cell in
// CSV and null in JSON, while January 1993 above has "0" for hot days because its highs were read.
// The day itself still counts, as its date is good.
TEST(ClimateSummary, AFigureNoDayHasIsNull) {
  MemoryCommandHost host;
  host.records = {{"1", "6", "93", "-----", "moot", "moot", "--", "--", "moot", "---"}};
  const auto months = SummaryEntries(host, "month");
  ASSERT_EQ(months.size(), 1u);
  for (const char* key :
       {"high_mean", "low_mean", "mean", "high_max", "high_max_date", "low_min", "hdd", "cdd",
        "days_high_ge_90", "days_low_le_0", "precip_total", "days_trace", "baro_mean"}) {
    EXPECT_EQ(months[0].at(key), "") << key;
  }
  EXPECT_EQ(months[0].at("days"), "1");
  EXPECT_EQ(months[0].at("days_snow"), "");

  const std::vector<std::string_view> json = {"--format", "json"};
  EXPECT_EQ(RunSummary(json, host), kDoneStatus);
  EXPECT_NE(host.output.find("\"high_mean\": null"), std::string::npos);
  EXPECT_NE(host.output.find("\"records\": 1,"), std::string::npos);
}

// The record and unread counts describe the whole diary, 11 and 2, even when the periods are
// narrowed. The two unread are 29 February 1993 and month 13. The yearly entry is built from the
// chosen month alone, hence its 4 days.
TEST(ClimateSummary, YearAndMonthKeepOnlyThosePeriods) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  const std::vector<std::string_view> arguments = {"--format", "json",    "--year",
                                                   "1993",     "--month", "jan"};
  EXPECT_EQ(RunSummary(arguments, host), kDoneStatus);
  const std::string& json = host.output;
  EXPECT_NE(json.find("\"records\": 11,"), std::string::npos);
  EXPECT_NE(json.find("\"unread\": 2,"), std::string::npos);
  EXPECT_NE(json.find("{\"year\": 1993, \"month\": 1, \"days\": 4,"), std::string::npos) << json;
  EXPECT_EQ(json.find("1992"), std::string::npos);
  EXPECT_NE(json.find("\"years\": [\n    {\"year\": 1993, \"days\": 4,"), std::string::npos);
}

// Checks whole printed lines, spaces included, so a change to a column's width shows up here as
// well as a change to a figure.
TEST(ClimateSummary, TheReportByMonthAndByYearFitsEightyColumns) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  EXPECT_EQ(RunSummary({}, host), kDoneStatus);
  // A copy, because the host's output is cleared before the second run and both texts are measured
  // at the end.
  const std::string report = host.output;
  EXPECT_NE(report.find("\fClimate summary for 1993, weather.dat\n"), std::string::npos);
  // The two leading numbers are the days without a high and without a low: January has 31 days and
  // 3 of each reading, so 28 and 28. The 7 and 8 after the extremes are days of the month, and 126
  // is 125.5 heating degree days rounded.
  EXPECT_NE(
      report.find("\nJan   28  28 34.0 12.3  23.2 50.0 7   -5.0 8    126    0    0    2   3   1\n"),
      std::string::npos)
      << report;
  // Over the year the same three readings leave 365 - 3 = 362 missing, and the dates of the
  // extremes need the month too: 1/7 and 1/8.
  EXPECT_NE(report.find("\nYear 362 362 34.0 12.3  23.2 50.0 1/7 -5.0 1/8  126"),
            std::string::npos);
  // All four days have a precipitation reading, the trace and the 0.0 included, so 31 - 4 = 27 are
  // missing. The largest amount, 1.25, fell on the 8th.
  EXPECT_NE(report.find("\nJan     4     27  1.75    1.25 8       2     2     1     1    1\n"),
            std::string::npos);
  const std::vector<std::string_view> by_year = {"--by", "year"};
  host.output.clear();
  EXPECT_EQ(RunSummary(by_year, host), kDoneStatus);
  const std::string years = host.output;
  EXPECT_NE(years.find("\nYear  hi  lo high  low"), std::string::npos) << years;
  EXPECT_NE(years.find(
                "\n1969 364 364 95.0 75.0  85.0 95.0 7/4  75.0 7/4     0   20    1    0   0   0\n"),
            std::string::npos)
      << years;
  // a dry year has no wettest day
  EXPECT_NE(years.find("\n2068    1    365  0.00    0.00" + std::string(10, ' ') + "0"),
            std::string::npos);
  EXPECT_EQ(years.find("\nJan "), std::string::npos);
  for (const std::string& text : {report, years}) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      // Counts characters rather than bytes: UTF-8 continuation bytes have the form 10xxxxxx and
      // are skipped, so a two-byte sign takes one of the 80 columns.
      EXPECT_LE(
          std::count_if(line.begin(), line.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }),
          80)
          << line;
    }
  }
}

// The export corrects and rejects nothing: a replaced record, one with an impossible date and one
// with unreadable figures each keep their row and number. The columns come in an order of their
// own, with high and low before the barometer, unlike the fields of the record.
TEST(ClimateExport, EveryRecordInFileOrderWithItsTrimmedTexts) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  // The comma and the quotes force CSV quoting, with inner quotes doubled. The next record holds
  // byte F8, the degree sign of code page 437, which must come out as UTF-8, and a figure of forty
  // digits, which must not be cut or rounded.
  host.records->push_back({"4", "1", "93", "30,1", "say \"hi\"", "", "60", "40", "0.0", "---"});
  host.records->push_back({"4", "2", "93", "", "40\xF8", "", std::string(40, '7'), "", "", ""});
  EXPECT_EQ(RunExport({}, host), kDoneStatus);
  const std::vector<std::string> rows = Rows(host.output);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0], "record,date,month,day,year,high,low,barometer,dry_bulb,wet_bulb,precip,snow");
  EXPECT_EQ(rows[1], "1,1993-01-05,Jan,5,93,30,10,30.10,moot,moot,T,N");
  EXPECT_EQ(rows[5], "5,1993-01-05,JAN,5,93,32,12,30.30,moot,moot,t,N");  // both kept
  EXPECT_EQ(rows[6], "6,,2,29,93,60,40,30.00,50,45,0.0,---");             // no date
  EXPECT_EQ(rows[12], "12,1993-04-01,4,1,93,60,40,\"30,1\",\"say \"\"hi\"\"\",,0.0,---");
  EXPECT_EQ(rows[13], "13,1993-04-02,4,2,93," + std::string(40, '7') + ",,,40\u00b0,,,");
}

TEST(ClimateExport, JsonIsAnArrayOfObjects) {
  MemoryCommandHost host;
  // Two records taken from the middle of the diary are numbered 1 and 2, since the number is the
  // place in the file that was read. Readings stay strings in the JSON, so ".5" keeps its form,
  // and a missing date is an empty string, not null.
  host.records = {kSampleDiary[5], kSampleDiary[6]};
  const std::vector<std::string_view> arguments = {"--format=json"};
  EXPECT_EQ(RunExport(arguments, host), kDoneStatus);
  EXPECT_EQ(host.output,
            "[\n"
            "  {\"record\": 1, \"date\": \"\", \"month\": \"2\", \"day\": \"29\", \"year\": "
            "\"93\", \"high\": \"60\", \"low\": \"40\", \"barometer\": \"30.00\", \"dry_bulb\": "
            "\"50\", \"wet_bulb\": \"45\", \"precip\": \"0.0\", \"snow\": \"---\"},\n"
            "  {\"record\": 2, \"date\": \"1992-02-29\", \"month\": \"2\", \"day\": \"29\", "
            "\"year\": \"92\", \"high\": \"60\", \"low\": \"40\", \"barometer\": \"30.00\", "
            "\"dry_bulb\": \"50\", \"wet_bulb\": \"45\", \"precip\": \".5\", \"snow\": \"N\"}\n"
            "]\n");
}

TEST(ClimateCommands, ACutShortEndUsesTheRecordsBeforeItAndFails) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  host.end.problem = "record 12 is cut short by the end of the file";
  const std::vector<std::string_view> csv = {"--format", "csv"};
  EXPECT_EQ(RunSummary(csv, host), kFileStatus);
  // The heading and four months: all the whole records are still used. The export below likewise
  // gives its heading and 11 rows, so a caller must look at the status to learn that the end is
  // damaged.
  EXPECT_EQ(Rows(host.output).size(), 5u);
  EXPECT_EQ(host.error, "nimbrel: weather.dat: record 12 is cut short by the end of the file\n");
  host.output.clear();
  EXPECT_EQ(RunExport({}, host), kFileStatus);
  EXPECT_EQ(Rows(host.output).size(), 12u);
  // the report says so on its last line, for a printed copy
  host.output.clear();
  host.error.clear();
  EXPECT_EQ(RunSummary({}, host), kFileStatus);
  EXPECT_TRUE(host.output.ends_with(
      "\nThe diary was not read to its end: record 12 is cut short by the end of the file.\n"));
  EXPECT_EQ(host.error, "nimbrel: weather.dat: record 12 is cut short by the end of the file\n");
}

TEST(ClimateCommands, AMissingDiaryIsAFileFailureWithNothingWritten) {
  // The records are left unset, which this host treats as a file that does not exist. An emplaced
  // but empty list, used further down, is a file that opens and holds no records.
  MemoryCommandHost host;
  const std::vector<std::string_view> arguments = {"--file", "old/WEATHER.DAT"};
  for (auto run : {RunSummary, RunExport}) {
    host.error.clear();
    EXPECT_EQ(run(arguments, host), kFileStatus);
    EXPECT_EQ(host.opened, "old/WEATHER.DAT");
    EXPECT_EQ(host.error, "nimbrel: old/WEATHER.DAT: No such file or directory\n");
    EXPECT_EQ(host.output, "");
  }
}

// A diary that opens but fails at its first read, as a folder or a device
// can, gives the message alone: no report, no heading, no chart file.
TEST(ClimateCommands, ADiaryThatCannotBeReadWritesNothing) {
  const std::vector<std::string_view> chart = {"--year", "93", "--output", "93.svg"};
  const std::vector<std::string_view> none;
  using Command = int (*)(std::span<const std::string_view>, CommandHost&);
  // The first pair is spelled out in full because a list of bare braces has no type to deduce; the
  // others then convert to it. The chart is given an output file so that the check for created
  // files has something to catch.
  for (const auto& [run, arguments] :
       {std::pair<Command, std::vector<std::string_view>>{RunSummary, none},
        {RunExport, none},
        {RunChart, chart}}) {
    MemoryCommandHost host;
    host.records.emplace();
    host.end.problem = "Input/output error";
    // This flag separates the case from the cut-short end above, which sets a problem alone and
    // still gets its report.
    host.end.read_failed = true;
    EXPECT_EQ(run(arguments, host), kFileStatus);
    EXPECT_EQ(host.error, "nimbrel: weather.dat: Input/output error\n");
    EXPECT_EQ(host.output, "");
    EXPECT_TRUE(host.created.empty());
  }
}

// A diary with no end in sight, such as /dev/zero, exhausts the memory:
// each command says so and fails, with nothing written.
TEST(ClimateCommands, RunningOutOfMemoryIsAFileFailure) {
  const std::vector<std::string_view> chart = {"--year", "93", "--file", "/dev/zero"};
  const std::vector<std::string_view> others = {"--file", "/dev/zero"};
  for (const auto run : {RunSummary, RunExport, RunChart}) {
    MemoryCommandHost host;
    host.records.emplace();
    host.end.out_of_memory = true;
    // The chart needs its year, or it would stop with a usage error before it reached the diary.
    EXPECT_EQ(run(run == RunChart ? chart : others, host), kFileStatus);
    EXPECT_EQ(host.error, "nimbrel: /dev/zero: out of memory\n");
    EXPECT_EQ(host.output, "");
  }
}

// --help wins wherever an option may stand, even before a wrong word; as
// the value of an option it is only a value.
TEST(ClimateCommands, HelpWhereverItStands) {
  // Words are taken from left to right: help ahead of "--bogus" wins, whereas "--bogus" ahead of
  // "--help" is among the misuses in the next test.
  const std::vector<std::vector<std::string_view>> helps = {
      {"--help"}, {"--help", "--bogus"}, {"--year", "93", "--help"}};
  for (const auto& arguments : helps) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    MemoryCommandHost host;
    EXPECT_EQ(RunSummary(arguments, host), kDoneStatus);
    EXPECT_TRUE(host.output.starts_with("Usage: nimbrel summary ")) << host.output;
    EXPECT_NE(host.output.find("one or two digits"), std::string::npos);
    EXPECT_EQ(host.error, "");
    EXPECT_EQ(host.opened, "");
  }
  MemoryCommandHost host;
  // An empty diary that opens is enough for success, so the status shows that "--help" was taken
  // as a file name and not as a fault.
  host.records.emplace();
  const std::vector<std::string_view> named = {"--file", "--help"};
  EXPECT_EQ(RunExport(named, host), kDoneStatus);
  EXPECT_EQ(host.opened, "--help");
}

TEST(ClimateCommands, UsageErrorsGiveTheUsageLineAndStatusTwo) {
  const std::vector<std::vector<std::string_view>> misuses = {
      {"--year"},       {"--year", "93x"}, {"--month", "13"}, {"--format", "xml"},
      {"--by", "week"}, {"--bogus"},       {"1993"},          {"--bogus", "--help"},
  };
  for (const auto& arguments : misuses) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    MemoryCommandHost host;
    EXPECT_EQ(RunSummary(arguments, host), kUsageStatus);
    EXPECT_TRUE(host.error.starts_with("nimbrel: ")) << host.error;
    EXPECT_NE(host.error.find("\nUsage: nimbrel summary "), std::string::npos) << host.error;
    EXPECT_EQ(host.output, "");
    // Nothing was opened, so the arguments are checked in full before the diary is touched.
    EXPECT_EQ(host.opened, "");
  }
  MemoryCommandHost host;
  EXPECT_EQ(RunChart({}, host), kUsageStatus);
  EXPECT_NE(host.error.find("Usage: nimbrel chart --year YEAR"), std::string::npos);
}

// What the command line's small faults come to: the message on standard
// error, word for word, and the status.
TEST(ClimateCommands, SmallFaultsOfTheCommandLine) {
  using Command = int (*)(std::span<const std::string_view>, CommandHost&);
  // Each row is run on a fresh host. Control characters in an argument must come back as visible
  // text such as \x1b, and a byte that is not UTF-8 as the replacement character EF BF BD, so that
  // a message cannot drive the terminal.
  const struct {
    Command run;
    std::vector<std::string_view> arguments;
    int status;
    std::string first_line;  // of standard error
  } cases[] = {
      {RunSummary, {"--year", "1990x"}, kUsageStatus, "nimbrel: not a year: '1990x'"},
      {RunSummary, {"--month=smarch"}, kUsageStatus, "nimbrel: not a month: 'smarch'"},
      {RunSummary, {"--format", "xml"}, kUsageStatus, "nimbrel: not a choice of --format: 'xml'"},
      {RunSummary, {"--units", "si"}, kUsageStatus, "nimbrel: not a choice of --units: 'si'"},
      {RunSummary, {"--file", ""}, kUsageStatus, "nimbrel: option '--file' needs a value"},
      {RunChart,
       {"--year", "93", "--output="},
       kUsageStatus,
       "nimbrel: option '--output' needs a value"},
      {RunExport,
       {"--", "--format", "json"},
       kUsageStatus,
       "nimbrel: unexpected argument '--format'"},
      {RunExport, {"weather.dat"}, kUsageStatus, "nimbrel: unexpected argument 'weather.dat'"},
      {RunSummary, {"--year", "\x1b[2J"}, kUsageStatus, "nimbrel: not a year: '\\x1b[2J'"},
      {RunExport, {"--bogus\a"}, kUsageStatus, "nimbrel: unknown option '--bogus\\x07'"},
      {RunSummary,
       {"--file", "odd\x1b]0;x\a\xff"},
       kFileStatus,
       "nimbrel: odd\\x1b]0;x\\x07\xef\xbf\xbd: No such file or directory"},
      {RunChart,
       {"--year", "1994", "--output", "94.svg"},
       kFileStatus,
       "nimbrel: weather.dat: no day of 1994"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    MemoryCommandHost host;
    host.records = kSampleDiary;
    // The file fault of the summary needs a diary that does not open; the chart's needs one that
    // reads well but has no day in 1994, so its records stay.
    if (c.status == kFileStatus && c.run != RunChart) host.records.reset();
    EXPECT_EQ(c.run(c.arguments, host), c.status);
    // Usage errors go on with a usage line, so the comparison stops at the first line break.
    EXPECT_EQ(host.error.substr(0, host.error.find('\n')), c.first_line);
    EXPECT_EQ(host.output, "");
    EXPECT_TRUE(host.created.empty());
  }
  // the end of the options alone, and -h for --help
  MemoryCommandHost host;
  host.records = kSampleDiary;
  const std::vector<std::string_view> ended = {"--format", "csv", "--"};
  EXPECT_EQ(RunExport(ended, host), kDoneStatus);
  EXPECT_TRUE(host.output.starts_with("record,date,"));
  host.output.clear();
  // Help is given without the year that the chart otherwise demands.
  const std::vector<std::string_view> help = {"-h"};
  EXPECT_EQ(RunChart(help, host), kDoneStatus);
  EXPECT_TRUE(host.output.starts_with("Usage: nimbrel chart "));
}

// The JSON's file name is valid UTF-8 whatever bytes the name holds.
TEST(ClimateSummary, TheJsonNamesTheFileInValidUtf8) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  // The escape byte becomes the text \x1b, whose backslash JSON then doubles; the byte FF becomes
  // the replacement character.
  const std::vector<std::string_view> arguments = {"--format", "json", "--file", "a\x1b\xff.dat"};
  EXPECT_EQ(RunSummary(arguments, host), kDoneStatus);
  EXPECT_TRUE(host.output.starts_with(
      "{\n  \"file\": \"a\\\\x1b\xef\xbf\xbd.dat\",\n  \"station\": null,\n  \"units\": \"us\",\n"))
      << host.output;
}

// A chart file that could not be written whole is given up, with the
// write's own reason.
TEST(ClimateChart, AFileNotWrittenWholeIsGivenUp) {
  for (const int failure : {EFBIG, ENOSPC}) {
    MemoryCommandHost host;
    host.records = kSampleDiary;
    host.write_failure = failure;
    const std::vector<std::string_view> arguments = {"--year", "1993", "--output", "93.svg"};
    EXPECT_EQ(RunChart(arguments, host), kFileStatus);
    // The reason is built with strerror because its wording belongs to the platform, and two
    // different errors show that the text follows the actual failure.
    EXPECT_EQ(host.error, "nimbrel: write error: " + std::string(std::strerror(failure)) + "\n");
    EXPECT_FALSE(host.put_in_place);
  }
}

TEST(ClimateChart, OneYearAsSvgWithGapsForMissingDays) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  const std::vector<std::string_view> arguments = {"--year", "1993",   "--output",
                                                   "93.svg", "--file", "a&b.dat"};
  EXPECT_EQ(RunChart(arguments, host), kDoneStatus) << host.error;
  // Must be fatal: the [] below would add an empty entry under a missing name and hide the real
  // fault.
  ASSERT_EQ(host.created.count("93.svg"), 1u);
  const std::string& svg = host.created["93.svg"];
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_NE(svg.find("Weather diary, 1993: a&amp;b.dat"), std::string::npos);
  EXPECT_NE(svg.find(">Jan<"), std::string::npos);
  EXPECT_NE(svg.find(">Dec<"), std::string::npos);
  // 5 January, then (6 January has no high) 7 and 8 January as a new piece
  const std::size_t highs = svg.find("<path d=\"M");
  ASSERT_NE(highs, std::string::npos);
  // The 9 is the length of the text up to and including the opening quote, so the search finds the
  // closing one and the slice holds just this path's data.
  const std::string path = svg.substr(highs, svg.find('"', highs + 9) - highs);
  // Each M lifts the pen and starts a new piece: one for the 5th, one for the 7th joined to the
  // 8th. A single M would mean a line drawn across the missing day.
  EXPECT_EQ(std::count(path.begin(), path.end(), 'M'), 2) << path;
  EXPECT_EQ(host.output, "");
}

// Readings as far apart as numbers go still give scales of a few marks each:
// the picture stays small and every coordinate a number.
TEST(ClimateChart, ReadingsOfAnySizeKeepTheScalesShort) {
  // 308 nines make a number just under 1e308, which a double still holds, but the span from its
  // negative to itself is about 2e308 and overflows to infinity. Scales worked out from a plain
  // difference would put "inf" or "nan" into the coordinates.
  const std::string huge(308, '9');
  MemoryCommandHost host;
  host.records = {
      {"1", "1", "93", "30", "", "", huge, "-" + huge, huge, " N"},
      {"1", "2", "93", "30", "", "", "1e5", "-0.5", "0.01", " N"},
  };
  const std::vector<std::string_view> arguments = {"--year", "1993"};
  EXPECT_EQ(RunChart(arguments, host), kDoneStatus) << host.error;
  const std::string& svg = host.output;
  // The limit on size catches a scale whose marks grow in number with the range of the readings.
  EXPECT_LT(svg.size(), 20'000u);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_EQ(svg.find("inf"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace nimbrel
