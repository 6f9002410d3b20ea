// The summary's words read into its request, with no host and no file.
#include "commands/summary_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nimbrel {
namespace {

using summary_command::Parse;
using summary_command::Period;
using summary_command::Request;
using summary_command::SummaryFormat;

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

  EXPECT_EQ(Parsed({"--year", "93", "--month", "feb", "--by", "year"}).year, 1993);
  EXPECT_EQ(Parsed({"--format", "csv"}).format, SummaryFormat::kCsv);
}

// The first word that does not fit is the one named, as the options stand.
TEST(SummaryParse, TheFirstMisuseIsTheOneSaid) {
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
  EXPECT_TRUE(std::holds_alternative<HelpAsked>(
      Parse(std::vector<std::string_view>{"--year", "93", "--help", "--bogus"})));
}

}  // namespace
}  // namespace nimbrel
