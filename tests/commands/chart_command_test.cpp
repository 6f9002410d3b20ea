// The chart over the small diary: its form, its scales, and a file given up
// when it is not written whole.
#include "commands/chart_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <new>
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

// A chart file that could not be written whole is given up, with the
// write's own reason.
TEST(ClimateChart, AFileNotWrittenWholeIsGivenUp) {
  for (const int failure : {EFBIG, ENOSPC}) {
    MemoryCommandHost host;
    host.records = kSampleDiary;
    host.write_failure = failure;
    const std::vector<std::string_view> arguments = {"--year", "1993", "--output", "93.svg"};
    EXPECT_EQ(RunChart(arguments, host), kFileStatus);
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
  const std::string path = svg.substr(highs, svg.find('"', highs + 9) - highs);
  EXPECT_EQ(std::count(path.begin(), path.end(), 'M'), 2) << path;
  EXPECT_EQ(host.output, "");
}

// Readings as far apart as numbers go still give scales of a few marks each:
// the picture stays small and every coordinate a number.
TEST(ClimateChart, ReadingsOfAnySizeKeepTheScalesShort) {
  const std::string huge(308, '9');
  MemoryCommandHost host;
  host.records = {
      {"1", "1", "93", "30", "", "", huge, "-" + huge, huge, " N"},
      {"1", "2", "93", "30", "", "", "1e5", "-0.5", "0.01", " N"},
  };
  const std::vector<std::string_view> arguments = {"--year", "1993"};
  EXPECT_EQ(RunChart(arguments, host), kDoneStatus) << host.error;
  const std::string& svg = host.output;
  EXPECT_LT(svg.size(), 20'000u);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_EQ(svg.find("inf"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
}

TEST(ChartParse, WordsBecomeTheYearAndTheFileOrTheMisuse) {
  const auto parsed = chart_command::Parse(
      std::vector<std::string_view>{"--year", "93", "--output", "93.svg", "--units", "metric"});
  ASSERT_TRUE(std::holds_alternative<chart_command::Request>(parsed));
  const auto& request = std::get<chart_command::Request>(parsed);
  EXPECT_EQ(request.year, 1993);
  EXPECT_EQ(request.output, "93.svg");
  EXPECT_EQ(request.units, Units::kMetric);
  EXPECT_EQ(request.file, "weather.dat");
  const struct {
    std::vector<std::string_view> words;
    std::string_view why;
  } misuses[] = {
      {{}, "chart needs --year"},
      {{"--year", "93x", "--units", "si"}, "not a year: '93x'"},
      {{"--year", "93", "--units", "si"}, "not a choice of --units: 'si'"},
  };
  for (const auto& c : misuses) {
    const auto misuse = chart_command::Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<Misuse>(misuse)) << c.why;
    EXPECT_EQ(std::get<Misuse>(misuse).why, c.why);
  }
}

}  // namespace
}  // namespace nimbrel
