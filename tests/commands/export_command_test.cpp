// The export: its words read into its request, with no host and no file,
// and every record of the small diary written as CSV and JSON.
#include "commands/export_command.h"

#include <gtest/gtest.h>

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

using export_command::Parse;
using export_command::Request;

// Parse works from the words alone and answers with either a Request or a Misuse. The good line
// mixes both ways of giving a value, "--units metric" as two words and "--format=json" as one, so
// neither form may be dropped.
TEST(ExportParse, WordsBecomeTypedFieldsOrTheMisuse) {
  const auto numbers = Parse(std::vector<std::string_view>{"--numbers", "--units", "metric",
                                                           "--format=json", "--file", "old.dat"});
  ASSERT_TRUE(std::holds_alternative<Request>(numbers));
  const Request& request = std::get<Request>(numbers);
  EXPECT_EQ(request.format, ExportFormat::kJson);
  EXPECT_TRUE(request.numbers);
  EXPECT_EQ(request.units, Units::kMetric);
  EXPECT_EQ(request.file, "old.dat");

  // The first case has a sound value and is refused only because --numbers is absent. The last one
  // gives --numbers after --units, so its unknown value is all that can be wrong with it.
  const struct {
    std::vector<std::string_view> words;
    std::string_view why;
  } misuses[] = {
      {{"--units", "metric"}, "--units goes with --numbers"},
      {{"--format", "yaml"}, "not a choice of --format: 'yaml'"},
      {{"--units", "kelvin", "--numbers"}, "not a choice of --units: 'kelvin'"},
  };
  for (const auto& c : misuses) {
    const auto parsed = Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<Misuse>(parsed)) << c.why;
    EXPECT_EQ(std::get<Misuse>(parsed).why, c.why);
  }
}

// Two records are added for the texts CSV must treat specially: a comma, inner quotes, the byte F8
// that comes out as a degree sign, and forty digits that must stay as typed. The header is row 0,
// so a row's index is also its record number, and the 14 rows are the header and 13 records.
TEST(ClimateExport, EveryRecordInFileOrderWithItsTrimmedTexts) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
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

// Records are numbered as the host holds them, so the sample's sixth becomes 1. February 29 has no
// date in 93, which gives an empty string, but has one in 92. Only the record number is a JSON
// number; the rest stay texts, as ".5" shows.
TEST(ClimateExport, JsonIsAnArrayOfObjects) {
  MemoryCommandHost host;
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

}  // namespace
}  // namespace nimbrel
