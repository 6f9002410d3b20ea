// The month and year figures computed from the diary's days: exact
// decimals rounded once, half away from zero; readings no weather has;
// the wettest day; the one rule for counts; the missing days and the
// strict rules; the metric units.
#include "figures/period_figures.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "figures/figure_units.h"

namespace nimbrel {
namespace {

// A day of January 1993 with the readings given; the rest has none.
struct Readings {
  std::string day = "1";
  std::string high = "--";
  std::string low = "--";
  std::string precip = "moot";
  std::string snow = "---";
  std::string barometer = "-----";
};

DiaryRecord Record(const Readings& r) {
  return {"1", r.day, "93", r.barometer, "moot", "moot", r.high, r.low, r.precip, r.snow};
}

using Entry = std::map<std::string, std::string>;

// Every figure of the first period of `days` (its first month or its
// year) as JSON writes it, with "" for none.
Entry FiguresOf(const DiaryDays& days, Units units, bool year, bool strict) {
  std::vector<PeriodFigures> entries;
  EachYear(days, [&](const YearFigures& figures) {
    entries.push_back(year ? figures.year : figures.months.at(0));
  });
  Entry entry;
  for (const FigureColumn& column : FigureColumns()) {
    const FigureValue value = ValueOf(column, entries.at(0), strict);
    entry[std::string(column.key)] = value.date ? IsoDate(*value.date)
                                     : value.number
                                         ? ShownIn(*value.number, column.quantity, units).Text()
                                         : "";
  }
  return entry;
}

Entry FiguresOf(const std::vector<Readings>& diary, Units units = Units::kUs) {
  DiaryDays days;
  for (const Readings& readings : diary) days.Add(Record(readings));
  return FiguresOf(days, units, false, false);
}

struct FigureCase {
  const char* why;
  std::vector<Readings> diary;
  const char* key;
  const char* expected;
};

void ExpectFigures(const std::vector<FigureCase>& cases, Units units = Units::kUs) {
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FiguresOf(c.diary, units).at(c.key), c.expected) << c.key;
  }
}

// Figures are rounded from the decimal readings themselves, never from a
// binary value near them: halves go away from zero.
TEST(ClimateFigures, ExactHalvesRoundAwayFromZero) {
  ExpectFigures({
      {"a mean of 65.05 is 0.05 cooling degree days",
       {{.high = "65.1", .low = "65.0"}},
       "cdd",
       "0.1"},
      {"the same below the base", {{.high = "64.9", .low = "65.0"}}, "hdd", "0.1"},
      {"1.005 inches", {{.precip = "1.005"}}, "precip_total", "1.01"},
      {"1.004999 inches", {{.precip = "1.004999"}}, "precip_total", "1.00"},
      {"a barometer mean of 29.745",
       {{.day = "1", .barometer = "29.74"}, {.day = "2", .barometer = "29.75"}},
       "baro_mean",
       "29.75"},
      {"degree days of 547.95", {{.high = "700.0", .low = "525.9"}}, "cdd", "548.0"},
      {"a daily mean of 0.05 below zero", {{.high = "0.0", .low = "-0.1"}}, "mean", "-0.1"},
      {"a mean of two thirds",
       {{.day = "1", .high = "1"}, {.day = "2", .high = "0"}, {.day = "3", .high = "1"}},
       "high_mean",
       "0.7"},
      {"a mean just short of zero shows no sign", {{.low = "-0.04"}}, "low_mean", "0.0"},
      {"many tenths add up exactly",
       {{.day = "1", .precip = "0.1"},
        {.day = "2", .precip = "0.2"},
        {.day = "3", .precip = "0.005"}},
       "precip_total",
       "0.31"},
  });
}

// A reading of a billion or more counts as missing for its figure alone;
// every figure written is a finite number.
TEST(ClimateFigures, AReadingNoWeatherHasIsMissing) {
  const std::string huge(308, '9');
  ExpectFigures({
      {"308 digits of high", {{.high = huge, .low = "10"}}, "high_mean", ""},
      {"the low still counts", {{.high = huge, .low = "10"}}, "low_mean", "10.0"},
      {"no daily mean without both", {{.high = huge, .low = "10"}}, "mean", ""},
      {"a billion of rain", {{.precip = "1000000000"}}, "precip_total", ""},
      {"just under a billion",
       {{.high = "999999999.9", .low = "999999999.9"}},
       "cdd",
       "999999934.9"},
      {"just under a billion below zero",
       {{.high = "-999999999.9", .low = "-999999999.9"}},
       "hdd",
       "1000000064.9"},
  });
}

TEST(ClimateFigures, TheWettestDayAndItsFirstDate) {
  const Entry wet = FiguresOf({{.day = "7", .precip = "0.50"},
                               {.day = "8", .precip = "1.25"},
                               {.day = "9", .precip = "1.250"},
                               {.day = "10", .precip = " T"}});
  EXPECT_EQ(wet.at("precip_max"), "1.25");
  EXPECT_EQ(wet.at("precip_max_date"), "1993-01-08");
  // a dry month, or one of traces alone, has no wettest day
  const Entry dry = FiguresOf({{.day = "3", .precip = " T"}, {.day = "4", .precip = "0.0"}});
  EXPECT_EQ(dry.at("precip_max"), "0.00");
  EXPECT_EQ(dry.at("precip_max_date"), "");
  const Entry none = FiguresOf({{.day = "3"}});
  EXPECT_EQ(none.at("precip_max"), "");
  EXPECT_EQ(none.at("precip_max_date"), "");
  // a year's wettest day is its months' wettest, the first on a tie
  DiaryDays days;
  days.Add({"2", "1", "93", "", "", "", "", "", "2.00", ""});
  days.Add({"1", "1", "93", "", "", "", "", "", "2.00", ""});
  EachYear(days, [](const YearFigures& year) {
    EXPECT_EQ(year.year.precip_max.date.month, 1);
    EXPECT_EQ(*year.year.precip_max.value, 2 * kBillion);
  });
  DiaryDays dry_year;
  dry_year.Add({"2", "1", "93", "", "", "", "", "", "0.00", ""});
  EXPECT_EQ(FiguresOf(dry_year, Units::kUs, true, false).at("precip_max_date"), "");
}

// The new figures come last, so the columns of a CSV made before keep
// their places.
TEST(ClimateFigures, TheKeysInTheirOrder) {
  std::vector<std::string> keys;
  for (const FigureColumn& column : FigureColumns()) keys.emplace_back(column.key);
  const std::vector<std::string> expected = {"year",
                                             "month",
                                             "days",
                                             "high_mean",
                                             "low_mean",
                                             "mean",
                                             "high_max",
                                             "high_max_date",
                                             "low_min",
                                             "low_min_date",
                                             "hdd",
                                             "cdd",
                                             "days_high_ge_90",
                                             "days_high_le_32",
                                             "days_low_le_32",
                                             "days_low_le_0",
                                             "precip_total",
                                             "days_precip_ge_001",
                                             "days_precip_ge_010",
                                             "days_precip_ge_100",
                                             "days_trace",
                                             "days_snow",
                                             "baro_mean",
                                             "precip_max",
                                             "precip_max_date",
                                             "high_missing",
                                             "low_missing",
                                             "precip_missing"};
  EXPECT_EQ(keys, expected);
}

// A count is null where no day has the reading it counts; the days are
// always counted.
TEST(ClimateFigures, ACountIsNullWhereNoDayHasItsReading) {
  struct CountCase {
    const char* why;
    Readings day;
    std::map<std::string, std::string> counts;
  };
  const CountCase cases[] = {
      {"no precipitation figure at all",
       {.high = "95"},
       {{"days", "1"},
        {"days_trace", ""},
        {"days_snow", ""},
        {"days_precip_ge_001", ""},
        {"days_high_ge_90", "1"},
        {"days_low_le_32", ""}}},
      {"a dry day",
       {.precip = "0.0"},
       {{"days_trace", "0"},
        {"days_snow", "0"},
        {"days_precip_ge_100", "0"},
        {"days_high_le_32", ""}}},
      {"snow whose amount does not read",
       {.precip = "lots", .snow = " Y"},
       {{"days_snow", "1"}, {"days_trace", ""}, {"days_precip_ge_001", ""}}},
      {"a trace of snow",
       {.precip = " T", .snow = " Y"},
       {{"days_snow", "1"}, {"days_trace", "1"}, {"days_precip_ge_001", "0"}}},
      {"a day at each threshold",
       {.high = "32", .low = "0", .precip = "1.00"},
       {{"days_high_le_32", "1"},
        {"days_low_le_0", "1"},
        {"days_precip_ge_001", "1"},
        {"days_precip_ge_100", "1"}}},
      {"a negative amount is no reading",
       {.high = "40", .precip = "-0.50"},
       {{"days_precip_ge_001", ""}, {"days_trace", ""}, {"precip_missing", "31"}}},
      {"a day just past each",
       {.high = "32.000000001", .low = "0.000000001", .precip = "0.999999999"},
       {{"days_high_le_32", "0"},
        {"days_low_le_0", "0"},
        {"days_precip_ge_100", "0"},
        {"days_precip_ge_010", "1"}}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.why);
    const Entry entry = FiguresOf({c.day});
    for (const auto& [key, value] : c.counts) EXPECT_EQ(entry.at(key), value) << key;
  }
}

// A diary of January 1993 drawn day by day: 'x' a day with every reading,
// '-' a day whose fields hold none ("--"), '.' a day not in the diary.
DiaryDays January(std::string_view days_drawn, std::optional<int> month_kept = std::nullopt) {
  DiaryDays days(std::nullopt, month_kept);
  for (std::size_t i = 0; i < days_drawn.size(); ++i) {
    if (days_drawn[i] == '.') continue;
    const bool read = days_drawn[i] == 'x';
    days.Add(Record({.day = std::to_string(i + 1),
                     .high = read ? "40" : "--",
                     .low = read ? "20" : "--",
                     .precip = read ? "0.10" : "--",
                     .barometer = read ? "30.00" : "-----"}));
  }
  return days;
}

const std::string kWholeJanuary(31, 'x');

// Every calendar day of the period without a reading counts as missing,
// whether the diary lacks the day or its field holds none.
TEST(ClimateFigures, EveryPeriodCountsTheDaysItMisses) {
  struct MissingCase {
    const char* why;
    std::string days;
    bool year;
    std::optional<int> month_kept;
    const char* missing;
  };
  const MissingCase cases[] = {
      {"a whole month", kWholeJanuary, false, std::nullopt, "0"},
      {"two days absent, one without readings", "xx.x-x.xxxxxxxxxxxxxxxxxxxxxxxx", false,
       std::nullopt, "3"},
      {"the days after the last in the diary", "xxxxx", false, std::nullopt, "26"},
      {"a year with January alone misses the other eleven months", kWholeJanuary, true,
       std::nullopt, "334"},
      {"a year kept for January alone", "xxxxxxxxxx", true, 1, "21"},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.why);
    const Entry entry = FiguresOf(January(c.days, c.month_kept), Units::kUs, c.year, false);
    for (const char* key : {"high_missing", "low_missing", "precip_missing"})
      EXPECT_EQ(entry.at(key), c.missing) << key;
  }
  // each reading is counted on its own
  const Entry partly = FiguresOf(
      {{.day = "1", .high = "40", .precip = "0.00"}, {.day = "2", .low = "20", .precip = "moot"}});
  EXPECT_EQ(partly.at("high_missing"), "30");
  EXPECT_EQ(partly.at("low_missing"), "30");
  EXPECT_EQ(partly.at("precip_missing"), "30");
  EXPECT_EQ(partly.at("days"), "2");
  DiaryDays leap;
  leap.Add({"2", "1", "96", "", "", "", "40", "", "", ""});
  std::vector<int> february;
  EachYear(leap, [&](const YearFigures& year) {
    february = {year.months.at(0).Of(ReadingKind::kHigh).missing, year.year.calendar_days};
  });
  EXPECT_EQ(february, (std::vector<int>{28, 366}));
}

// Under the strict rules a mean is left out when more than five days, or
// more than three in a row, miss its reading; a total, a count, an extreme
// or the degree days when any day does. The days and missing counts stay.
TEST(ClimateFigures, StrictRulesLeaveOutWhatMissingDaysSpoil) {
  struct StrictCase {
    const char* why;
    std::string days;
    bool mean_kept;
  };
  const StrictCase cases[] = {
      {"five days missing, never more than three in a row", "x.x.x.x.x-xxxxxxxxxxxxxxxxxxxxx",
       true},
      {"six days missing", "x.x.x.x.x.x.xxxxxxxxxxxxxxxxxxx", false},
      {"three in a row", "xxxx---xxxxxxxxxxxxxxxxxxxxxxxx", true},
      {"four in a row", "xxxx-..-xxxxxxxxxxxxxxxxxxxxxxx", false},
      {"the first four", "....xxxxxxxxxxxxxxxxxxxxxxxxxxx", false},
      {"the last three", "xxxxxxxxxxxxxxxxxxxxxxxxxxxx", true},
      {"the last four", "xxxxxxxxxxxxxxxxxxxxxxxxxxx", false},
  };
  for (const StrictCase& c : cases) {
    SCOPED_TRACE(c.why);
    const Entry strict = FiguresOf(January(c.days), Units::kUs, false, true);
    for (const char* key : {"high_mean", "low_mean", "mean", "baro_mean"})
      EXPECT_EQ(strict.at(key).empty(), !c.mean_kept) << key;
    for (const char* key :
         {"high_max", "high_max_date", "low_min", "hdd", "cdd", "days_low_le_32", "precip_total",
          "precip_max", "precip_max_date", "days_precip_ge_001", "days_trace", "days_snow"})
      EXPECT_EQ(strict.at(key), "") << key;
    EXPECT_NE(strict.at("days"), "");
    EXPECT_NE(strict.at("precip_missing"), "0");
    const Entry lenient = FiguresOf(January(c.days), Units::kUs, false, false);
    EXPECT_EQ(lenient.at("high_mean"), "40.0");
    EXPECT_EQ(lenient.at("low_min"), "20.0");
  }
  const Entry whole = FiguresOf(January(kWholeJanuary), Units::kUs, false, true);
  EXPECT_EQ(whole.at("precip_total"), "3.10");
  EXPECT_EQ(whole.at("hdd"), "1085.0");
  EXPECT_EQ(whole.at("days_snow"), "0");
}

// A year's figure is left out where any of its months' is, a month the
// diary lacks among them.
TEST(ClimateFigures, AStrictYearNeedsEveryMonth) {
  const auto year_of = [](const std::vector<std::string>& months) {
    DiaryDays days;
    for (std::size_t m = 0; m < months.size(); ++m) {
      for (std::size_t d = 0; d < months[m].size(); ++d) {
        if (months[m][d] == 'x')
          days.Add({std::to_string(m + 1), std::to_string(d + 1), "93", "", "", "", "40", "20",
                    "0.10", ""});
      }
    }
    return FiguresOf(days, Units::kUs, true, true);
  };
  std::vector<std::string> whole;
  for (int month = 1; month <= 12; ++month)
    whole.emplace_back(static_cast<std::size_t>(DaysInMonth(1993, month)), 'x');
  EXPECT_EQ(year_of(whole).at("high_mean"), "40.0");
  EXPECT_EQ(year_of(whole).at("precip_total"), "36.50");
  std::vector<std::string> one_day_short = whole;
  one_day_short[5][9] = '.';
  EXPECT_EQ(year_of(one_day_short).at("high_mean"), "40.0");
  EXPECT_EQ(year_of(one_day_short).at("precip_total"), "");
  std::vector<std::string> a_week_short = whole;
  a_week_short[5].replace(0, 7, ".......");
  EXPECT_EQ(year_of(a_week_short).at("high_mean"), "");
  std::vector<std::string> no_december = whole;
  no_december.pop_back();
  EXPECT_EQ(year_of(no_december).at("low_mean"), "");
  EXPECT_EQ(year_of(no_december).at("low_missing"), "31");
}

// A month whose readings all have three decimals or fewer is kept in a
// smaller form than one with a finer reading; its figures are the same,
// at every threshold and by either degree-day rule.
TEST(ClimateFigures, TheFiguresDoNotDependOnHowFineTheReadingsAre) {
  const std::vector<Readings> month = {
      {.day = "1", .high = "90", .low = "32", .precip = "0.01", .snow = " Y"},
      {.day = "2", .high = "89.999", .low = "32.001", .precip = "0.009"},
      {.day = "3", .high = "32", .low = "0", .precip = "0.10", .barometer = "29.92"},
      {.day = "5", .high = "-0.001", .low = "-1999.5", .precip = " T", .snow = " Y"},
      {.day = "6", .high = "65.5", .low = "64.5", .precip = "1.00"},
      {.day = "7", .high = "65.5", .low = "65.499", .precip = "0.999"},
      {.day = "8", .low = "-3", .snow = " Y"},
      {.day = "9", .high = "150", .precip = "2"},
      {.day = "30", .high = "-20", .low = "-30", .precip = "0.0"},
  };
  // A barometer reading of four decimals on a day of its own: every other
  // figure stays the one of the month without it.
  std::vector<Readings> finer = month;
  finer.push_back({.day = "31", .barometer = "29.9215"});
  for (const DegreeDayRule rule : {DegreeDayRule::kExactMean, DegreeDayRule::kWholeDegreeMean}) {
    SCOPED_TRACE(static_cast<int>(rule));
    std::array<Entry, 2> entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      DiaryDays days;
      days.CountDegreeDays(rule);
      for (const Readings& readings : i == 0 ? month : finer) days.Add(Record(readings));
      entries[i] = FiguresOf(days, Units::kUs, false, false);
    }
    for (const char* key : {"days", "baro_mean"}) entries[0].erase(key), entries[1].erase(key);
    EXPECT_EQ(entries[0], entries[1]);
  }
}

// Metric figures are the same days converted exactly and rounded once; the
// day counts stay those of the diary's own thresholds.
TEST(ClimateFigures, MetricUnits) {
  ExpectFigures(
      {
          {"boiling", {{.high = "212"}}, "high_max", "100.0"},
          {"freezing", {{.low = "32"}}, "low_min", "0.0"},
          {"a half of a tenth", {{.high = "32.09"}}, "high_mean", "0.1"},
          {"below zero", {{.low = "-40"}}, "low_mean", "-40.0"},
          {"degree days from 18.3 C", {{.high = "22", .low = "22"}}, "hdd", "23.9"},
          {"an inch", {{.precip = "1.00"}}, "precip_total", "25.4"},
          {"a hundredth", {{.precip = "0.01"}}, "precip_max", "0.3"},
          {"the barometer", {{.barometer = "29.92"}}, "baro_mean", "1013.2"},
          {"the counts keep their days", {{.high = "90"}}, "days_high_ge_90", "1"},
          {"and their thresholds", {{.precip = "0.01"}}, "days_precip_ge_001", "1"},
      },
      Units::kMetric);
}

}  // namespace
}  // namespace nimbrel
