// The climate figures of one month or one year, gathered day by day in
// calendar order, and the table of their names and how each is shown.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "figures/diary_days.h"

namespace nimbrel {

// A running mean, a running extreme with its first date, a sum and a
// count that stay empty until a day gives them a reading.
struct Mean {
  double sum = 0;
  int count = 0;
  void Add(double value) { sum += value, ++count; }
  std::optional<double> Value() const {
    return count ? std::optional<double>(sum / count) : std::nullopt;
  }
};

struct Extreme {
  std::optional<double> value;
  CalendarDate date;
};

struct Count {
  std::optional<int> value;
  void Add(bool counts) { value = value.value_or(0) + (counts ? 1 : 0); }
};

struct PeriodFigures {
  int year = 0;
  int month = 0;  // 0 for a whole year
  int days = 0;
  Mean high_mean, low_mean, mean;
  Extreme high_max, low_min;
  std::optional<double> hdd, cdd, precip_total;
  Count days_high_ge_90, days_high_le_32, days_low_le_32, days_low_le_0;
  Count days_precip_ge_001, days_precip_ge_010, days_precip_ge_100, days_trace;
  int days_snow = 0;
  Mean baro_mean;

  void Add(const DatedDay& day);
};

struct Summaries {
  std::vector<PeriodFigures> months;
  std::vector<PeriodFigures> years;
};

// The month and year entries of `days` (in calendar order), kept to
// `year` and `month` when they are given.
Summaries Summarise(std::span<const DatedDay> days, std::optional<int> year,
                    std::optional<int> month);

// One figure of an entry as the outputs show it: a number rounded to
// `decimals`, a date, or nothing.
struct FigureValue {
  std::optional<double> number;
  std::optional<CalendarDate> date;
};

struct FigureColumn {
  std::string_view key;
  int decimals;  // -1 for a date
  FigureValue (*value)(const PeriodFigures&);
};

// Every figure in the order of the JSON keys and the CSV header; `year`
// and `month` first.
std::span<const FigureColumn> FigureColumns();

// `value` rounded half away from zero to `decimals`.
double Rounded(double value, int decimals);

}  // namespace nimbrel
