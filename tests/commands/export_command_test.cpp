// The export's words read into its request, with no host and no file.
#include "commands/export_command.h"

#include <gtest/gtest.h>

#include <vector>

namespace nimbrel {
namespace {

using export_command::Parse;
using export_command::Request;

TEST(ExportParse, WordsBecomeTypedFieldsOrTheMisuse) {
  const auto numbers = Parse(std::vector<std::string_view>{"--numbers", "--units", "metric",
                                                           "--format=json", "--file", "old.dat"});
  ASSERT_TRUE(std::holds_alternative<Request>(numbers));
  const Request& request = std::get<Request>(numbers);
  EXPECT_EQ(request.format, ExportFormat::kJson);
  EXPECT_TRUE(request.numbers);
  EXPECT_EQ(request.units, Units::kMetric);
  EXPECT_EQ(request.file, "old.dat");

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

}  // namespace
}  // namespace nimbrel
