// The climate figures of one month or one year, gathered day by day in
// calendar order, and the table of their names and how each is shown.
#pragma once

#include <array>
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

struct Count {
  std::optional<int> value;
  void Add(bool counts) { value = value.value_or(0) + (counts ? 1 : 0); }
  void Add(const Count& other) {
    if (other.value) value = value.value_or(0) + *other.value;
  }
};

struct PeriodFigures {
  int year = 0;
  int month = 0;  // 0 for a whole year
  int days = 0;
  // The daily mean and the degree days are sums of high plus low, halved
  // when they are shown, so that they stay whole billionths.
  Mean high_mean, low_mean, twice_mean;
  Extreme high_max, low_min, precip_max;
  std::optional<WideSum> twice_hdd, twice_cdd, precip_total;
  Count days_high_ge_90, days_high_le_32, days_low_le_32, days_low_le_0;
  Count days_precip_ge_001, days_precip_ge_010, days_precip_ge_100, days_trace, days_snow;
  Mean baro_mean;

  void Add(const DatedDay& day);
  // Takes in the figures of a later period, such as the next month.
  void Add(const PeriodFigures& later);
};

// Twice a day's heating and cooling degree days, from twice its mean: the
// high plus the low.
WideSum TwiceHeating(WideSum twice_mean);
WideSum TwiceCooling(WideSum twice_mean);

// One year that holds a day: its months that hold one, in order, and the
// whole year.
struct YearFigures {
  std::vector<PeriodFigures> months;
  PeriodFigures year;
};

// Each year of `days` that holds a day, in calendar order; only one year's
// figures are held at a time.
void EachYear(const DiaryDays& days, const std::function<void(const YearFigures&)>& take);

// What a figure measures, which decides its unit and its decimals.
// A flag is 1 or 0: yes or no.
enum class Quantity { kCount, kTemperature, kDegreeDays, kPrecipitation, kPressure, kDate, kFlag };

// One figure of an entry: an exact number, a date, or nothing.
struct FigureValue {
  std::optional<ExactFigure> number;
  std::optional<CalendarDate> date;
};

struct FigureColumn {
  std::string_view key;
  Quantity quantity;
  FigureValue (*value)(const PeriodFigures&);
};

// Every figure in the order of the JSON keys and the CSV header; `year`
// and `month` first.
std::span<const FigureColumn> FigureColumns();

}  // namespace nimbrel
