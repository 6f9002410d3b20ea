// records: its words read into its request, with no host and no file.
#include "commands/records_command.h"

#include <gtest/gtest.h>

#include <vector>

namespace nimbrel {
namespace {

using records_command::Parse;
using records_command::RecordsFormat;
using records_command::Request;

TEST(RecordsParse, WordsBecomeTypedFieldsOrTheMisuse) {
  // The month is given by name and the year by two digits, to show that both become numbers:
  // "july" is 7 and "93" is 1993. No --file is given, so the default name is expected.
  const auto parsed = Parse(std::vector<std::string_view>{"--month", "july", "--year", "93",
                                                          "--format", "csv", "--units", "metric"});
  ASSERT_TRUE(std::holds_alternative<Request>(parsed));
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.month, 7);
  EXPECT_EQ(request.year, 1993);
  EXPECT_EQ(request.format, RecordsFormat::kCsv);
  EXPECT_EQ(request.units, Units::kMetric);
  EXPECT_EQ(request.file, "weather.dat");

  // The first two rows each hold two bad values, and only the earlier one may be named: "smarch"
  // hides the bad year, and the bad year hides "xml".
  const struct {
    std::vector<std::string_view> words;
    std::string_view why;
  } misuses[] = {
      {{"--month", "smarch", "--year", "x"}, "not a month: 'smarch'"},
      {{"--year", "x", "--format", "xml"}, "not a year: 'x'"},
      {{"--format", "xml"}, "not a choice of --format: 'xml'"},
  };
  for (const auto& c : misuses) {
    const auto misuse = Parse(c.words);
    // Stops the test before std::get could throw on a request that was wrongly accepted.
    ASSERT_TRUE(std::holds_alternative<Misuse>(misuse)) << c.why;
    EXPECT_EQ(std::get<Misuse>(misuse).why, c.why);
  }
}

}  // namespace
}  // namespace nimbrel
