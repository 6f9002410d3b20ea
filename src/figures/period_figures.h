// The climate figures of one month or one year, gathered day by day in
// calendar order, and the table of their names and how each is shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "figures/diary_days.h"

namespace nimbrel {

// A running mean, a running extreme with its first date, and a count,
// each empty until a day gives it a reading.
struct Mean {
  WideSum sum = 0;  // billionths
  int count = 0;
  void Add(WideSum value) { sum += value, ++count; }
  void Add(const Mean& other) { sum += other.sum, count += other.count; }
  std::optional<ExactFigure> Value() const {
    return count ? std::optional<ExactFigure>({sum, count}) : std::nullopt;
  }
};

struct Extreme {
  std::optional<Billionths> value;
  CalendarDate date;
};

// Counted as plain numbers, one add each a day: the days it counts of
// the days that gave it a reading, empty while there are none.
struct Count {
  int counted = 0;
  int days = 0;
  void Add(bool counts) { counted += counts ? 1 : 0, ++days; }
  void Add(const Count& other) { counted += other.counted, days += other.days; }
  std::optional<int> value() const { return days ? std::optional<int>(counted) : std::nullopt; }
};

// The readings whose missing days a period counts. A daily mean and the
// degree days need both high and low; a snow day is known where the
// precipitation reads or the snow field says it snowed.
enum class ReadingKind { kHigh, kLow, kHighAndLow, kPrecip, kSnow, kBarometer };
inline constexpr std::size_t kReadings = 6;

// A mean is left out by the WMO "3/5 rule" when more than this many days
// of its month miss the reading, or more than this many in a row.
inline constexpr int kMostMissingDaysForMean = 5;
inline constexpr int kMostMissingInARowForMean = 3;

// How a period covers one reading: the calendar days that have none
// (absent from the diary or holding no reading), the most of them in a
// row within a month, and whether the rule above leaves out its mean: in a
// month by its own days, in a year when it does so in any of the months.
struct Coverage {
  int missing = 0;
  int longest_gap = 0;
  bool mean_left_out = false;

  // A month of `days_in_month` days whose days with the reading are the
  // bits of `with` (bit d for day d).
  static Coverage OfMonth(std::uint32_t with, int days_in_month);
  void Add(const Coverage& month);
};

struct PeriodFigures {
  int year = 0;
  int month = 0;  // 0 for a whole year
  int days = 0;
  int calendar_days = 0;  // of the month, or of the months a year takes in
  DegreeDayRule degree_days = DegreeDayRule::kExactMean;
  std::array<Coverage, kReadings> coverage;
  // The daily mean and the degree days are sums of high plus low, halved
  // when they are shown, so that they stay whole billionths.
  Mean high_mean, low_mean, twice_mean;
  Extreme high_max, low_min, precip_max;
  std::optional<WideSum> twice_hdd, twice_cdd, precip_total;
  Count days_high_ge_90, days_high_le_32, days_low_le_32, days_low_le_0;
  Count days_precip_ge_001, days_precip_ge_010, days_precip_ge_100, days_trace, days_snow;
  Mean baro_mean;

  // Takes in the figures of a later period, such as the next month.
  void Add(const PeriodFigures& later);

  const Coverage& Of(ReadingKind reading) const {
    return coverage[static_cast<std::size_t>(reading)];
  }
};

// The figures of a month without a day, or of a year for `month` 0 before
// any month is added.
PeriodFigures EmptyPeriod(int year, int month,
                          DegreeDayRule degree_days = DegreeDayRule::kExactMean);

// The figures of the month of `year` whose days are `days`, its missing
// days counted.
PeriodFigures MonthFigures(int year, int month, const MonthDays& days,
                           DegreeDayRule degree_days = DegreeDayRule::kExactMean);

// Twice a day's heating and cooling degree days, from twice its mean: the
// high plus the low, rounded first as `rule` says.
WideSum TwiceHeating(WideSum twice_mean, DegreeDayRule rule);
WideSum TwiceCooling(WideSum twice_mean, DegreeDayRule rule);

// One year that holds a day: its months that hold one, in order, and the
// whole year.
struct YearFigures {
  std::vector<PeriodFigures> months;
  PeriodFigures year;
};

// Each year of `days` that holds a day, in calendar order; only one year's
// figures are held at a time. A year's missing days include those of its
// months that hold no day (of the month asked for alone, when the days were
// kept for one month).
void EachYear(const DiaryDays& days, const std::function<void(const YearFigures&)>& take);

// What a figure measures, which decides its unit and its decimals.
// A flag is 1 or 0: yes or no.
enum class Quantity { kCount, kTemperature, kDegreeDays, kPrecipitation, kPressure, kDate, kFlag };

// One figure of an entry: an exact number, a date, or nothing; nothing
// either where the strict rules leave the figure out.
struct FigureValue {
  std::optional<ExactFigure> number;
  std::optional<CalendarDate> date;
  bool left_out = false;
};

// When the strict rules keep a figure: always (the days, the missing
// counts), by the 3/5 rule on its reading (a mean), or only when no day of
// the period misses its reading (a total, a count, an extreme, degree days).
enum class Kept { kAlways, kByMeanRule, kWhenComplete };

struct FigureColumn {
  std::string_view key;
  Quantity quantity;
  FigureValue (*value)(const PeriodFigures&);
  Kept kept = Kept::kAlways;
  ReadingKind reading = ReadingKind::kHigh;  // whose missing days decide, unless always kept
};

// Every figure in the order of the JSON keys and the CSV header; `year`
// and `month` first.
std::span<const FigureColumn> FigureColumns();

// The figure of `entry`; under `strict`, left out where too many of its
// days miss the reading it is made of. A year's figure is left out where
// any of its months' is.
FigureValue ValueOf(const FigureColumn& column, const PeriodFigures& entry, bool strict);

}  // namespace nimbrel
