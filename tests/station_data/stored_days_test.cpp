// The lines an import adds: the days in calendar order, less those the
// diary holds, and the first day the add screen would refuse.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "diary_file/record_line.h"
#include "station_data/station_import.h"

namespace nimbrel {
namespace {

struct Readings {
  int day;
  std::optional<int> dry;
  std::optional<int> wet;
  std::optional<bool> snow = std::nullopt;
};

// Days of March 1993, in the order given.
DayTable Table(const std::vector<Readings>& given) {
  DayTable table;
  std::uint32_t row = 0;
  for (const Readings& readings : given) {
    StationDay day;
    day.date = {1993, 3, readings.day};
    if (readings.dry) day.readings[kDryBulbReading] = ExactDecimal(*readings.dry, 0);
    if (readings.wet) day.readings[kWetBulbReading] = ExactDecimal(*readings.wet, 0);
    day.snow = readings.snow;
    table.Add(day, ++row);
  }
  return table;
}

// Every line, taken a line to a piece.
std::string AllLines(StoredDays& stored) {
  std::string lines;
  for (std::string piece; stored.NextPiece(piece, 1); piece.clear()) lines += piece;
  return lines;
}

std::string StoredLine(const DayTable& table, std::uint32_t place) {
  DiaryRecord record;
  EXPECT_FALSE(StoreDay(table.At(place), YearDigits::kAsTheDiaryReads, record));
  return RecordLine(record);
}

TEST(StoredDays, TheDaysInCalendarOrderLessThoseTheDiaryHolds) {
  // Day 4 has no reading at all, and is no day to add.
  const DayTable table = Table(
      {{3, 50, 40}, {1, 45, std::nullopt}, {4, std::nullopt, std::nullopt}, {2, {}, {}, true}});
  const std::string day1 = StoredLine(table, 1);
  const std::string day2 = StoredLine(table, 3);
  const std::string day3 = StoredLine(table, 0);
  const KnownDates none;
  KnownDates diary;
  diary.Add({1993, 3, 2});
  const struct {
    const KnownDates& diary;
    bool replace;
    std::string lines;
    std::size_t known;
  } cases[] = {
      {none, false, day1 + day2 + day3, 0},
      {diary, false, day1 + day3, 1},
      {diary, true, day1 + day2 + day3, 0},
  };
  for (const auto& c : cases) {
    StoredDays stored(table, c.diary, c.replace, YearDigits::kAsTheDiaryReads);
    EXPECT_EQ(stored.known(), c.known);
    EXPECT_EQ(AllLines(stored), c.lines);
  }
}

TEST(StoredDays, TheRefusalIsTheFirstDayInOrderWithTheWetBulbAboveTheDry) {
  const KnownDates none;
  // Below freezing both bulbs are moot, whatever the wet bulb says.
  const DayTable refused = Table({{5, 60, 70}, {1, 45, 40}, {2, 20, 30}, {3, 50, 55}, {4, 50, {}}});
  EXPECT_EQ(StoredDays(refused, none, false, YearDigits::kAsTheDiaryReads).Refusal(),
            "1993-03-03: the wet bulb 55 is above the dry bulb 50");
  const DayTable stored = Table({{1, 45, 40}, {2, 20, 30}, {4, 50, {}}, {6, {}, {}}});
  EXPECT_EQ(StoredDays(stored, none, false, YearDigits::kAsTheDiaryReads).Refusal(), std::nullopt);
}

}  // namespace
}  // namespace nimbrel
