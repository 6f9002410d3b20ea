/*
 * Lays a month's diary days over the full calendar, so that days without an entry still have a
 * row, and turns each row into figures through a table of columns. EachMonthByDay builds one month
 * at a time and hands it to the caller, who reads its days through DayColumns. A figure that
 * cannot be told comes out empty, never as zero.
 */
#include "figures/month_by_day.h"

#include <array>

namespace nimbrel {
namespace {

// Every day of the month, each with its figures where `days` holds it.
MonthByDay Month(int year, int month, const MonthDays& days, DegreeDayRule degree_days) {
  MonthByDay by_day;
  by_day.month = MonthFigures(year, month, days, degree_days);
  // Every slot is made before the diary's days are laid in, since they are placed by index, day 1
  // at 0. Each carries the month's degree-day rule, so a day's share is counted as the month's is.
  for (int day = 1; day <= DaysInMonth(year, month); ++day) {
    by_day.days.push_back({{year, month, day}, std::nullopt, degree_days});
  }
  days.Each(year, month, [&](const DatedDay& day) {
    by_day.days[static_cast<std::size_t>(day.date.day - 1)].figures = day.figures;
  });
  return by_day;
}

}  // namespace

void EachMonthByDay(const DiaryDays& days, const std::function<void(const MonthByDay&)>& take,
                    const std::function<bool(int year, int month)>& wanted) {
  days.EachMonth([&](int year, int month, const MonthDays& month_days) {
    // An empty `wanted` tests false, so every month is then taken.
    if (wanted && !wanted(year, month)) return;
    take(Month(year, month, month_days, days.degree_days()));
  });
}

namespace {

FigureValue Reading(const std::optional<Billionths>& reading) {
  if (!reading) return {};
  return {ExactFigure{*reading, 1}, std::nullopt};
}

FigureValue Flag(bool flag) {
  return {Whole(flag ? 1 : 0), std::nullopt};
}

// Twice the day's mean, when it has both a high and a low.
std::optional<WideSum> TwiceMean(const CalendarDay& day) {
  if (!day.figures || !day.figures->high || !day.figures->low) return std::nullopt;
  // Widened before the addition, so the sum is not formed in the narrower type.
  return WideSum{*day.figures->high} + *day.figures->low;
}

FigureValue Halved(std::optional<WideSum> twice) {
  if (!twice) return {};
  // The denominator of 2 keeps a half exact: 71 and 50 give 121 over 2, or 60.5.
  return {ExactFigure{*twice, 2}, std::nullopt};
}

FigureValue MeanOf(const CalendarDay& day) {
  return Halved(TwiceMean(day));
}
FigureValue HeatingOf(const CalendarDay& day) {
  const auto twice = TwiceMean(day);
  // A high of 71 and a low of 50 give 130 - 121 = 9, so 4.5 heating degree days; by the
  // whole-degree rule 60.5 counts as 61, giving 4.
  return Halved(twice ? std::optional(TwiceHeating(*twice, day.degree_days)) : std::nullopt);
}
FigureValue CoolingOf(const CalendarDay& day) {
  const auto twice = TwiceMean(day);
  return Halved(twice ? std::optional(TwiceCooling(*twice, day.degree_days)) : std::nullopt);
}

// Whether it snowed is yes or no only on a day of precipitation (an amount
// or a trace) or of snow noted; a dry day leaves it unsaid.
FigureValue SnowOf(const CalendarDay& day) {
  if (!day.figures) return {};
  const DayFigures& figures = *day.figures;
  // A trace has an amount of 0, so the flag is asked as well.
  const bool wet = figures.precip && (*figures.precip > 0 || figures.trace);
  if (!wet && !figures.snow) return {};
  return Flag(figures.snow);
}

using Q = Quantity;

// clang-format off
constexpr auto kDayColumns = std::to_array<DayColumn>({
    {"date", Q::kDate, [](const CalendarDay& d) { return FigureValue{std::nullopt, d.date}; }},
    {"in_diary", Q::kFlag, [](const CalendarDay& d) { return Flag(d.figures.has_value()); }},
    {"high", Q::kTemperature, [](const CalendarDay& d) {
       return d.figures ? Reading(d.figures->high) : FigureValue{}; }},
    {"low", Q::kTemperature, [](const CalendarDay& d) {
       return d.figures ? Reading(d.figures->low) : FigureValue{}; }},
    {"mean", Q::kTemperature, MeanOf},
    {"hdd", Q::kDegreeDays, HeatingOf},
    {"cdd", Q::kDegreeDays, CoolingOf},
    {"precip", Q::kPrecipitation, [](const CalendarDay& d) {
       return d.figures ? Reading(d.figures->precip) : FigureValue{}; }},
    {"trace", Q::kFlag, [](const CalendarDay& d) {
       // A known amount, even 0, answers yes or no; a missing one leaves the trace unsaid.
       return d.figures && d.figures->precip ? Flag(d.figures->trace) : FigureValue{}; }},
    {"snow", Q::kFlag, SnowOf},
});
// clang-format on

}  // namespace

std::span<const DayColumn> DayColumns() {
  return kDayColumns;
}

}  // namespace nimbrel
