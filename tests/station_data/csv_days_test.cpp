// CSV files of days read into diary days: the records, the columns by
// name, the dates, the flags.
#include "station_data/csv_days.h"

#include <gtest/gtest.h>

#include "station_data/csv_reader.h"
#include "station_data/csv_record.h"
#include "station_data/stored_lines.h"

namespace nimbrel {
namespace {

// Checks how CSV text becomes diary days. The first test splits single records with
// SplitCsvRecord; the others pass whole texts through ReadCsv, which feeds a CsvReader line by
// line, finishes it, and returns the days with the text of a problem, if there was one. Days are
// mostly compared as the lines the diary would store, so column lookup, unit conversion and flags
// are checked together. Rows that cannot be read are checked apart from problems that stop the
// file.
struct Read {
  ImportedDays days;
  std::string problem;  // of the header or of the dates
};

Read ReadCsv(const std::string& text, Units units, const ColumnMaps& maps = {}) {
  Read read;
  CsvReader reader({units, maps});
  std::optional<ImportProblem> problem;
  for (const std::string& line : Lines(text)) {
    // The newline goes back on because a quoted field may run over it. A false answer ends the
    // reading, and the days read so far stay in the result.
    if (!reader.ReadLine(line + "\n", read.days, problem)) break;
  }
  // Some problems can be known only after the last row, such as dates that fit both orders to the
  // end, so Finish must run unless a line has already met one.
  if (!problem) reader.Finish(read.days, problem);
  if (problem) read.problem = problem->text;
  return read;
}

TEST(CsvRecord, FieldsAsRfc4180WritesThem) {
  const struct {
    std::string_view record;
    std::vector<std::string> fields;  // empty: refused
    // Only the separator given divides fields: with ';' the commas in 5,5 and a,b stay inside
    // their fields.
    char separator = ',';
  } cases[] = {
      {"a,b,c\r\n", {"a", "b", "c"}},
      {"\"a,b\",,\"\"\r\n", {"a,b", "", ""}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"\"two\nlines\",x\n", {"two\nlines", "x"}},
      {"", {""}},
      {"a\"b,c", {}},
      {"\"a\"b,c", {}},
      {"\"open,c", {}},
      {"\"\"\"\",\"a\"\"\",\"\"\"b\"", {"\"", "a\"", "\"b"}},
      {"x,\"end\"", {"x", "end"}},
      {",", {"", ""}},
      // Long records, their separators at every place of eight bytes.
      {"1234567,9", {"1234567", "9"}},
      {"12345678,0\r\n", {"12345678", "0"}},
      {",,,,,,,,,,,,,,,,", std::vector<std::string>(17)},
      {"0001-01-01,1,1,0001,67,55,30.20,moot,moot,T,Y",
       {"0001-01-01", "1", "1", "0001", "67", "55", "30.20", "moot", "moot", "T", "Y"}},
      {"2020-01-01;5,5;a,b;c;d;e;f;g;h",
       {"2020-01-01", "5,5", "a,b", "c", "d", "e", "f", "g", "h"},
       ';'},
      {"a\tb c\t\t1,5\t", {"a", "b c", "", "1,5", ""}, '\t'},
      {"long unquoted field\"quote,x", {}},
      {"0001-01-01,1,1,0001,\"x\"y", {}},
  };
  // One vector and one room for every record, as the reader keeps them:
  // each record's fields alone, whatever the one before held.
  std::vector<std::string_view> fields = {"left", "over", "from", "before", "it"};
  // A field with doubled quotes cannot be a plain view of its record, as the doubling has to go.
  // Its text needs this room, so the string must stay alive and unchanged while the fields are in
  // use.
  std::string unquoted = "left over";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    const bool split = SplitCsvRecord(c.record, fields, unquoted, c.separator);
    // A refused record is compared as no fields at all. That cannot be mistaken for the empty
    // record, which splits into one empty field.
    EXPECT_EQ(
        split ? std::vector<std::string>(fields.begin(), fields.end()) : std::vector<std::string>{},
        c.fields);
  }
  // One quote leaves the field open at the line's end. The next text holds six, the doubled ones
  // cancelling out, so it ends closed.
  EXPECT_TRUE(EndsInsideQuotes("\"two\n"));
  EXPECT_FALSE(EndsInsideQuotes("\"say \"\"hi\"\"\",x"));
}

TEST(CsvDays, NoaaDailySummariesWithTheirFlags) {
  const Read read = ReadCsv(FixtureText("noaa_daily.csv"), Units::kUs);
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(StoredLines(read.days.days()),
            (std::vector<std::string>{
                R"("1","1","12","-----","moot","moot","55","29","0.0","---")",
                R"("1","2","12","-----","moot","moot","56","36","0.43"," N")",
                R"("1","3","12","-----","moot","moot","-40","-49"," T"," N")",
                R"("1","4","12","-----","moot","moot","32","31","0.40"," Y")",
            }));
  EXPECT_EQ(read.days.dropped(), 2u);  // the 5th's precipitation and high
  // Dropping a reading does not make its row unread; the two counts are separate.
  EXPECT_EQ(read.days.unread(), 0u);
}

TEST(CsvDays, MetricDailyWeatherWithASnowWeatherColumn) {
  // Metric readings are converted before they are stored: 13.1 C, for example, is 55.58 F and is
  // stored as 55.6.
  const Read read = ReadCsv(FixtureText("daily_weather.csv"), Units::kMetric);
  EXPECT_EQ(StoredLines(read.days.days()),
            (std::vector<std::string>{
                R"("1","1","12","-----","moot","moot","55","41","0.0","---")",
                R"("1","2","12","-----","moot","moot","55.6","45","0.43"," N")",
                R"("1","3","12","-----","moot","moot","53.1","45","0.03"," N")",
                R"("1","4","12","-----","moot","moot","32","0","0.8"," Y")",
                R"("1","5","12","-----","moot","moot","48","37","0.05"," N")",
            }));
}

TEST(CsvDays, ColumnsByNameInAnyCaseOrByMap) {
  const std::string text = "Day,Tx,LOW,Pressure,dry_bulb,WET_BULB\n2012-03-04,50,40,30.1,45,44\n";
  // The map supplies only the names the reader does not know, Day and Tx, and matches them in
  // another case. The other four columns are found without it.
  const Read read = ReadCsv(text, Units::kUs, {{kDateColumn, "day"}, {kHighColumn, "tx"}});
  EXPECT_EQ(StoredLines(read.days.days()),
            std::vector<std::string>{R"("3","4","12","30.1","45","44","50","40","--","---")"});
  EXPECT_EQ(ReadCsv(text, Units::kUs).problem, "it has no column of a date and a reading");
  // This map leaves the date column unknown too, yet the missing mapped name is the problem
  // reported.
  EXPECT_EQ(ReadCsv(text, Units::kUs, {{kHighColumn, "nope"}}).problem,
            "it has no column named 'nope'");
  EXPECT_EQ(ReadFieldName("dry_bulb"), kDryBulbColumn);
  EXPECT_EQ(ReadFieldName("Tx"), std::nullopt);
}

// One order has to fit all the slashed dates. 31 cannot be a month, so 1/31 settles the order for
// the 2/1 after it. 1/2 and 3/4 fit both orders and give different days, so they are refused,
// while 5/5 is the same day either way.
TEST(CsvDays, DatesReadOneWayForTheWholeFile) {
  const struct {
    std::string_view dates;  // one a row
    std::string_view problem;
    std::string_view first_stored_date;  // month, day, year of the first day
  } cases[] = {
      {"1/31/2012\n2/1/2012\n", "", R"("1","31","12")"},
      {"31.01.2012\n01.02.2012\n", "", R"("1","31","12")"},
      {"31/1/2012\n", "", R"("1","31","12")"},
      {"1/2/2012\n3/4/2012\n",
       "its dates read both month first and day first; write them as 2012-01-31", ""},
      {"1/31/2012\n31/1/2012\n", "its dates read neither month first nor day first", ""},
      {"5/5/2012\n", "", R"("5","5","12")"},
      {"2012-01-31\n", "", R"("1","31","12")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dates);
    std::string text = "date,high\n";
    for (const std::string& date : Lines(std::string(c.dates))) text += date + ",50\n";
    const Read read = ReadCsv(text, Units::kUs);
    EXPECT_EQ(read.problem, c.problem);
    if (!c.first_stored_date.empty()) {
      // Stops the test here if no day was stored, since front() of an empty vector is undefined.
      ASSERT_FALSE(StoredLines(read.days.days()).empty());
      EXPECT_TRUE(StoredLines(read.days.days()).front().starts_with(c.first_stored_date));
    }
  }
}

TEST(CsvDays, RowsThatDoNotReadAreCountedAndAddNothing) {
  const std::string text =
      "date,high,precip\n"
      "2012-01-01,50,0.1\n"
      "2012-02-30,50,0.1\n"    // no such day
      "2012-01-02,warm,0.1\n"  // not a number
      "2012-01-03,50\n"        // a field short
      "1/4/2012,50,0.1\n"      // another way of writing dates
      "2012-01-05,--,moot\n";  // the diary's texts for no reading: no day
  const Read read = ReadCsv(text, Units::kUs);
  EXPECT_EQ(StoredLines(read.days.days()),
            std::vector<std::string>{R"("1","1","12","-----","moot","moot","50","","0.1"," N")"});
  // Rows are numbered with the header as 1, so the first bad one is 3. Row 7 is not named: it was
  // read, and only held no reading.
  EXPECT_EQ(read.days.named_unread(), (std::vector<std::size_t>{3, 4, 5, 6}));
}

TEST(CsvDays, AQuotedFieldCarriesItsRecordOverLineEnds) {
  // The record goes on while a quote is open, whichever line closes it;
  // the quotes of the lines it spans count together.
  const std::string text =
      "date,high,note\n"
      "2012-01-01,50,\"one \"\"quoted\"\"\n"
      "and \"\"two\n"
      "lines\"\"\"\n"
      "2012-01-02,51,\"a, b\"\n"
      "2012-01-03,52,x\n";
  // The reader gets one line at a time and must hold the open record: five quotes after its first
  // line, seven after its second, both odd, then ten, which closes it.
  const Read read = ReadCsv(text, Units::kUs);
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(StoredLines(read.days.days()).size(), 3u);
  EXPECT_TRUE(read.days.named_unread().empty());
}

TEST(CsvDays, ManyStationsAreSortedByTheStationColumn) {
  // Both rows have the same date, so only the station column shows that they belong to different
  // places.
  const std::string text = "STATION,DATE,TMAX\nA,2012-01-01,50\nB,2012-01-01,60\n";
  Read read = ReadCsv(text, Units::kUs);
  EXPECT_TRUE(read.days.SeveralPlaces());
}

}  // namespace
}  // namespace nimbrel
