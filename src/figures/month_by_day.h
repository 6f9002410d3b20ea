// A month of the calendar day by day: each of its days as the diary holds
// it, or none, beside the month's figures gathered by the very rules of
// every summary, and the table of a day's figures and how each is shown.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "figures/period_figures.h"

namespace nimbrel {

struct CalendarDay {
  CalendarDate date;
  std::optional<DayFigures> figures;  // none when the diary does not hold the day
  DegreeDayRule degree_days = DegreeDayRule::kExactMean;
};

struct MonthByDay {
  PeriodFigures month;
  std::vector<CalendarDay> days;  // every day of the calendar month, in order
};

// Each month of `days` that holds a day, in calendar order; only one
// month is held at a time.
// Where `wanted` is given, a month it does not want is passed over
// unmade.
void EachMonthByDay(const DiaryDays& days, const std::function<void(const MonthByDay&)>& take,
                    const std::function<bool(int year, int month)>& wanted = nullptr);

struct DayColumn {
  std::string_view key;
  Quantity quantity;
  FigureValue (*value)(const CalendarDay&);
};

// A day's figures in the order of the JSON keys and the CSV header: its
// date first. The mean and the degree days are the day's share of the
// month's: the same halves of high plus low.
std::span<const DayColumn> DayColumns();

}  // namespace nimbrel
