// A day read from station data becomes the answers a person would type on
// the add screen, and the add screen's rules store them.
#include "station_data/station_day.h"

#include <gtest/gtest.h>

#include "diary_file/add_day_rules.h"
#include "figures/figure_units.h"
#include "station_data/ghcn_daily.h"
#include "station_data/stored_lines.h"

namespace nimbrel {
namespace {

// A ".dly" line of a station for January 2012 with `group` on the 1st: a
// Canadian one unless told.
std::string DlyLine(std::string_view element, std::string_view group,
                    std::string_view station = "CA001108395") {
  std::string line = std::string(station) + "201201" + std::string(element) + std::string(group);
  for (int day = 2; day <= 31; ++day) line += "-9999   ";
  return line;
}

// The first stored line of a file of one ".dly" line, or "" for none.
std::string StoredDly(const std::string& line) {
  ImportedDays days;
  GhcnDailyReader reader;
  std::optional<ImportProblem> problem;
  reader.ReadLine(line, days, problem);
  const auto lines = StoredLines(days.days());
  return lines.empty() ? "" : lines.front();
}

TEST(StationDay, ConversionsAndFlagsGiveTheseStoredLines) {
  const struct {
    std::string_view element;
    std::string_view group;   // value, measurement, quality and source flag
    std::string_view stored;  // empty: nothing is stored
  } cases[] = {
      // 12.8 C is 55.04 F, 13.1 C is 55.58 F
      {"TMAX", "  128  7", R"("1","1","12","-----","moot","moot","55","","--","---")"},
      {"TMAX", "  131  7", R"("1","1","12","-----","moot","moot","55.6","","--","---")"},
      {"TMAX", " -400  7", R"("1","1","12","-----","moot","moot","-40","","--","---")"},
      {"TMAX", "   -0  7", R"("1","1","12","-----","moot","moot","32","","--","---")"},
      // -17.8 C is -0.04 F: no minus on a zero
      {"TMIN", " -178  7", R"("1","1","12","-----","moot","moot","--","0","--","---")"},
      // 10.9 mm is 0.429 inches; 10.16 mm is 0.4; 0.05 mm rounds to none
      {"PRCP", "  109  7", R"("1","1","12","-----","moot","moot","--","--","0.43"," N")"},
      {"PRCP", " 1016  7", R"("1","1","12","-----","moot","moot","--","--","4"," N")"},
      {"PRCP", "    0T 7", R"("1","1","12","-----","moot","moot","--","--"," T"," N")"},
      {"PRCP", "    0  7", R"("1","1","12","-----","moot","moot","--","--","0.0","---")"},
      // a snowfall with no precipitation reading
      {"SNOW", "   25  7", R"("1","1","12","-----","moot","moot","--","--","--"," Y")"},
      {"SNOW", "    0  7", R"("1","1","12","-----","moot","moot","--","--","--","---")"},
      // a negative amount, -9999 or a quality flag: no reading
      {"PRCP", "  -12  7", ""},
      {"PRCP", "-9999   ", ""},
      {"PRCP", "  109 X7", ""},
      // a quality flag drops the value, -9999 is missing: no day at all
      {"TMAX", "  128 X7", ""},
      {"TMAX", "-9999   ", ""},
      {"TAVG", "  128  7", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.element) + std::string(c.group));
    EXPECT_EQ(StoredDly(DlyLine(c.element, c.group)), c.stored);
  }
}

TEST(StationDay, AUsStationsTemperaturesComeBackInTheWholeDegreesTheyWereRead) {
  const struct {
    std::string_view group;
    std::string_view high;  // as stored for a US station
  } cases[] = {
      {"  344  7", "94"},  // 94 F is kept as 34.4 C, 93.92 F
      {"  -33  7", "26"},  // 26 F as -3.3 C, 26.06 F
      {"  131  7", "56"},  // 55.58 F
      {"   -0  7", "32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    EXPECT_EQ(
        StoredDly(DlyLine("TMAX", c.group, "USW00024233")),
        R"("1","1","12","-----","moot","moot",")" + std::string(c.high) + R"(","","--","---")");
  }
}

TEST(StationDay, MetricReadingsConvertedAndUsReadingsAsGiven) {
  const struct {
    std::string_view text;
    Quantity quantity;
    Units units;
    std::string_view typed;
  } cases[] = {
      {"12.8", Quantity::kTemperature, Units::kMetric, "55"},
      {"-40", Quantity::kTemperature, Units::kMetric, "-40"},
      {"-0.0", Quantity::kTemperature, Units::kMetric, "32"},
      {"10.16", Quantity::kPrecipitation, Units::kMetric, "0.4"},
      {"0.05", Quantity::kPrecipitation, Units::kMetric, "0"},
      {"1016.0", Quantity::kPressure, Units::kMetric, "30"},
      {"1013.25", Quantity::kPressure, Units::kMetric, "29.92"},
      {"1027.6", Quantity::kPressure, Units::kMetric, "30.35"},
      {"45.0", Quantity::kTemperature, Units::kUs, "45.0"},
      {"30.12", Quantity::kPressure, Units::kUs, "30.12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(InDiaryUnits(*ExactDecimal::Read(c.text), c.quantity, c.units).Text(), c.typed);
  }
}

TEST(StationDay, DatesAreTypedAsAPersonTypesThem) {
  const struct {
    CalendarDate date;
    YearDigits digits;
    std::string_view month, day, year;
  } cases[] = {
      {{1993, 1, 7}, YearDigits::kAsTheDiaryReads, "1", "7", "93"},
      {{2026, 12, 25}, YearDigits::kAsTheDiaryReads, "12", "25", "26"},
      {{2005, 3, 1}, YearDigits::kAsTheDiaryReads, "3", "1", "05"},
      {{1969, 3, 1}, YearDigits::kAsTheDiaryReads, "3", "1", "69"},
      {{2068, 3, 1}, YearDigits::kAsTheDiaryReads, "3", "1", "68"},
      {{1968, 3, 1}, YearDigits::kAsTheDiaryReads, "3", "1", "1968"},
      {{2069, 3, 1}, YearDigits::kAsTheDiaryReads, "3", "1", "2069"},
      {{1993, 1, 7}, YearDigits::kFour, "1", "7", "1993"},
      {{999, 10, 31}, YearDigits::kFour, "10", "31", "0999"},
      {{5, 1, 1}, YearDigits::kAsTheDiaryReads, "1", "1", "0005"},
  };
  for (const auto& c : cases) {
    StationDay day;
    day.date = c.date;
    const DiaryRecord answers = TypedAnswers(day, c.digits);
    EXPECT_EQ(answers.month, c.month);
    EXPECT_EQ(answers.day, c.day);
    EXPECT_EQ(answers.year, c.year);
    // the year reads back as the same year
    EXPECT_EQ(ReadYear(answers.year), c.date.year);
  }
}

TEST(StationDay, AWetBulbAboveTheDryBulbIsRefusedAsOnTheScreen) {
  StationDay day;
  day.date = {2012, 1, 5};
  day.readings[kDryBulbReading] = ExactDecimal(45, 0);
  day.readings[kWetBulbReading] = ExactDecimal(50, 0);
  DiaryRecord answers = TypedAnswers(day, YearDigits::kAsTheDiaryReads);
  EXPECT_FALSE(StoreAnswers(answers));
  day.readings[kDryBulbReading] = ExactDecimal(20, 0);  // below freezing: both moot
  answers = TypedAnswers(day, YearDigits::kAsTheDiaryReads);
  ASSERT_TRUE(StoreAnswers(answers));
  EXPECT_EQ(RecordLine(answers),
            "\"1\",\"5\",\"12\",\"-----\",\"moot\",\"moot\",\"--\",\"--\",\"0.0\",\"---\"\r\n");
}

}  // namespace
}  // namespace nimbrel
