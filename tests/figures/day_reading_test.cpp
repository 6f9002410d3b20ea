// How a record's stored texts read as a date and as figures.
#include "figures/day_reading.h"

#include <gtest/gtest.h>

namespace nimbrel {
namespace {

struct DateCase {
  std::string_view month, day, year;
  std::string_view iso;  // empty: the date does not read
};

TEST(ClimateDayReading, DatesReadByTheTable) {
  const DateCase cases[] = {
      // month names, their first three letters, any case, leading zeros
      {"12", "25", "93", "1993-12-25"},
      {"01", "06", "1993", "1993-01-06"},
      {"007", "4", "76", "1976-07-04"},
      {"january", "7", "93", "1993-01-07"},
      {"JAN", "5", "93", "1993-01-05"},
      {"Sep", "30", "93", "1993-09-30"},
      {" March ", " 1 ", " 93 ", "1993-03-01"},
      {"Sept", "1", "93", ""},
      {"Ja", "1", "93", ""},
      {"0", "1", "93", ""},
      {"13", "1", "93", ""},
      {"", "1", "93", ""},
      // one, two and four digits on both sides of the 68/69 pivot
      {"3", "1", "5", "2005-03-01"},
      {"3", "1", "0", "2000-03-01"},
      {"3", "1", "00", "2000-03-01"},
      {"3", "1", "68", "2068-03-01"},
      {"3", "1", "69", "1969-03-01"},
      {"3", "1", "99", "1999-03-01"},
      {"3", "1", "2026", "2026-03-01"},
      {"3", "1", "1868", "1868-03-01"},
      {"3", "1", "193", ""},
      {"3", "1", "19933", ""},
      {"3", "1", "-5", ""},
      {"3", "1", "", ""},
      // days that the month has, and 29 February
      {"2", "29", "92", "1992-02-29"},
      {"2", "29", "93", ""},
      {"2", "29", "2000", "2000-02-29"},
      {"2", "29", "1900", ""},
      {"4", "31", "93", ""},
      {"4", "30", "93", "1993-04-30"},
      {"1", "0", "93", ""},
      {"1", "32", "93", ""},
      {"1", "007", "93", "1993-01-07"},
      {"1", "12,13", "93", ""},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "-" + std::string(c.day) + "-" + std::string(c.year));
    const auto date = ReadDate(c.month, c.day, c.year);
    EXPECT_EQ(date ? IsoDate(*date) : "", c.iso);
  }
}

// Readings are read exactly, as billionths of their unit.
TEST(ClimateDayReading, NumbersAreASignDigitsAndAPointWithDigits) {
  constexpr Billionths kOne = kBillion;
  const std::string huge(308, '9');
  const std::pair<std::string_view, std::optional<Billionths>> cases[] = {
      {"12", 12 * kOne},
      {"-3", -3 * kOne},
      {".5", kOne / 2},
      {"-.5", -kOne / 2},
      {"30.12", 30'120'000'000},
      {"1.005", 1'005'000'000},
      {" 7 ", 7 * kOne},
      {"0.0", 0},
      {"-0.0", 0},
      {"007.50", 7'500'000'000},
      {"5.", std::nullopt},
      {"--", std::nullopt},
      {"-----", std::nullopt},
      {"moot", std::nullopt},
      {"---", std::nullopt},
      {"", std::nullopt},
      {"warm", std::nullopt},
      {"1e5", std::nullopt},
      {"+5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"4 5", std::nullopt},
      {std::string_view("9", 1), 9 * kOne},
      // the ninth decimal is the last: what a spreadsheet adds is dropped
      {"0.123456789", 123'456'789},
      {"0.30000000000000004", 300'000'000},
      {"-0.0000000009", 0},
      // a billion or more is no weather figure, however it is written
      {"999999999.999999999", 999'999'999'999'999'999},
      {"1000000000", std::nullopt},
      {"-1000000000.0", std::nullopt},
      {"0001000000000", std::nullopt},
      {"000000000000012.5", 12'500'000'000},
      {huge, std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(std::string(text));
    EXPECT_EQ(ReadNumber(text), expected);
  }
}

DiaryRecord Record(std::string_view precip, std::string_view snow) {
  return {
      "1", "1", "93", "-----", "moot", "moot", "--", "--", std::string(precip), std::string(snow)};
}

TEST(ClimateDayReading, PrecipitationTraceAndSnow) {
  const DayFigures trace = ReadFigures(Record(" T", " N"));
  EXPECT_TRUE(trace.trace);
  EXPECT_EQ(trace.precip, 0);
  EXPECT_FALSE(trace.snow);
  EXPECT_TRUE(ReadFigures(Record("t", "---")).trace);
  const DayFigures snow = ReadFigures(Record("0.40", " Y"));
  EXPECT_FALSE(snow.trace);
  EXPECT_EQ(snow.precip, 400'000'000);
  EXPECT_TRUE(snow.snow);
  EXPECT_TRUE(ReadFigures(Record("0.40", "y")).snow);
  EXPECT_FALSE(ReadFigures(Record("0.40", "yes")).snow);
  // no reading: not a number, the dashes of an import, a negative amount
  for (const std::string_view none : {"TT", "--", "-0.5"}) {
    EXPECT_FALSE(ReadFigures(Record(none, " N")).precip.has_value()) << none;
  }
  const DayFigures none = ReadFigures(Record("0.0", "---"));
  EXPECT_EQ(none.precip, 0);
  EXPECT_FALSE(none.high || none.low || none.barometer);
}

}  // namespace
}  // namespace nimbrel
