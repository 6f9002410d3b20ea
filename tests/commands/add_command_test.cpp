// add: its words read into the day it asks for, with no host and no file,
// and the day stored by the add screen's rules at the diary's end.
#include "commands/add_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/exit_status.h"
#include "support/memory_command_host.h"

namespace nimbrel {
namespace {

using add_command::Parse;
using add_command::Request;
using testing::MemoryCommandHost;

// Drives the add command in two stages: Parse turns words into a Request or a Misuse with no host
// at hand, and Run takes a Request to a host kept in memory, whose files, output and error are
// then compared as exact text. RequestOf joins the stages, so the run cases start from words too.
// An existing diary is put into the host before Run, so that its old bytes can be looked for ahead
// of the new line.
TEST(AddParse, WordsBecomeTheDayAsked) {
  const auto parsed = Parse(std::vector<std::string_view>{
      "--date", "1993-02-06", "--high", "10", "--precip", "T", "--snow", "Y", "--units", "metric",
      "--year-digits", "4", "--verbose", "--file", "old.dat"});
  ASSERT_TRUE(std::holds_alternative<Request>(parsed));
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.day.date.year, 1993);
  EXPECT_EQ(request.day.date.month, 2);
  EXPECT_EQ(request.day.date.day, 6);
  ASSERT_TRUE(request.day.readings[kHighReading].has_value());
  // The units come after --high in the words, yet 10 becomes 10 * 9 / 5 + 32 = 50, so a reading
  // cannot be settled before the last word is read.
  EXPECT_EQ(request.day.readings[kHighReading]->Text(), "50");  // 10 C in the diary's F
  EXPECT_TRUE(request.day.trace);
  EXPECT_EQ(request.day.snow, true);
  EXPECT_EQ(request.digits, YearDigits::kFour);
  EXPECT_TRUE(request.verbose);
  EXPECT_EQ(request.file, "old.dat");
}

TEST(AddParse, TheFirstValueRefusedIsTheMisuse) {
  // The row with both --date x and --units kelvin fixes an order: the units are named, though the
  // bad date comes first in the words.
  const struct {
    std::vector<std::string_view> words;
    std::string_view why;
  } cases[] = {
      {{"--high", "50"}, "missing --date"},
      {{"--date", "2001-02-30"}, "not a date (YYYY-MM-DD) of --date: '2001-02-30'"},
      {{"--date", "2001-2-3"}, "not a date (YYYY-MM-DD) of --date: '2001-2-3'"},
      {{"--date", "2001-02-05", "--high", "warm"}, "not a number of --high: 'warm'"},
      {{"--date", "2001-02-05", "--precip", "-1"}, "not an amount of --precip: '-1'"},
      {{"--date", "2001-02-05", "--snow", "maybe"}, "not a choice of --snow: 'maybe'"},
      {{"--date", "x", "--units", "kelvin"}, "not a choice of --units: 'kelvin'"},
      {{"--date", "2001-02-05", "--year-digits", "3"}, "not a choice of --year-digits: '3'"},
      {{"--date", "2001-02-05", "--file", "-"}, "the diary to add to cannot be standard input"},
  };
  for (const auto& c : cases) {
    const auto parsed = Parse(c.words);
    ASSERT_TRUE(std::holds_alternative<Misuse>(parsed)) << c.why;
    EXPECT_EQ(std::get<Misuse>(parsed).why, c.why);
  }
}

// ASSERT cannot be used in a function that returns a value; after a Misuse, std::get throws and so
// ends the test.
Request RequestOf(std::vector<std::string_view> words) {
  const auto parsed = Parse(words);
  EXPECT_TRUE(std::holds_alternative<Request>(parsed));
  return std::get<Request>(parsed);
}

TEST(AddRun, TheDayGoesAtTheDiarysEndAsTheScreenStoresIt) {
  MemoryCommandHost host;
  const std::string earlier =
      "\"1\",\"5\",\"93\",\"30.10\",\"moot\",\"moot\",\"30\",\"10\",\" T\",\" N\"\r\n";
  host.files.Put("weather.dat", earlier);
  const Request request = RequestOf({"--date", "2001-02-03", "--high", "50", "--low", "30",
                                     "--precip", "T", "--snow", "y", "--verbose"});
  EXPECT_EQ(add_command::Run(request, host), kDoneStatus) << host.error;
  // The date is stored as month, day and two-digit year; the fourth field, given no reading, is
  // filled with dashes, and the small y is stored as a capital.
  const std::string line =
      "\"2\",\"3\",\"01\",\"-----\",\"moot\",\"moot\",\"50\",\"30\",\" T\",\" Y\"";
  EXPECT_EQ(host.files.Get("weather.dat"), earlier + line + "\r\n");
  EXPECT_EQ(host.output, line + "\r\n");
  EXPECT_EQ(host.error, "");
}

TEST(AddRun, ADayTheScreenWouldRefuseLeavesTheDiaryAlone) {
  MemoryCommandHost host;
  const Request request =
      RequestOf({"--date", "2001-02-06", "--dry-bulb", "40", "--wet-bulb", "50"});
  // Each bulb is a good number alone, so Parse accepts both; only Run compares them.
  EXPECT_EQ(add_command::Run(request, host), kUsageStatus);
  EXPECT_EQ(host.error, "nimbrel: 2001-02-06: the wet bulb 50 is above the dry bulb 40\n");
  EXPECT_FALSE(host.files.Has("weather.dat"));
  EXPECT_EQ(host.output, "");
}

}  // namespace
}  // namespace nimbrel
