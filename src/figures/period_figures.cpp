#include "figures/period_figures.h"

#include <algorithm>

namespace nimbrel {
namespace {

// Degree days are counted from 65 degrees F; the thresholds of the day
// counts in degrees F and in inches.
constexpr Billionths kDegreeDayBase = 65 * kBillion;
constexpr Billionths kHot = 90 * kBillion;
constexpr Billionths kFreezing = 32 * kBillion;
constexpr Billionths kZero = 0;
constexpr auto kPrecipSteps = std::to_array<Billionths>({kBillion / 100, kBillion / 10, kBillion});

void AddTo(std::optional<WideSum>& sum, WideSum value) {
  sum = sum.value_or(0) + value;
}

// Holds the highest (or lowest) value; on a tie the first date stays.
void Keep(Extreme& extreme, Billionths value, const CalendarDate& date, bool highest) {
  if (extreme.value && (highest ? value <= *extreme.value : value >= *extreme.value)) return;
  extreme.value = value;
  extreme.date = date;
}

// Which readings a day has, in the order of ReadingKind.
std::array<bool, kReadings> ReadingsOf(const DayFigures& f) {
  return {f.high.has_value(),   f.low.has_value(),  f.high && f.low,
          f.precip.has_value(), f.precip || f.snow, f.barometer.has_value()};
}

}  // namespace

void Coverage::See(int day) {
  longest_gap = std::max(longest_gap, day - last_day - 1);
  last_day = day;
  ++seen;
}

void Coverage::EndMonth(int days_in_month) {
  longest_gap = std::max(longest_gap, days_in_month - last_day);
  missing = days_in_month - seen;
  mean_left_out = missing > kMostMissingDaysForMean || longest_gap > kMostMissingInARowForMean;
}

void Coverage::Add(const Coverage& month) {
  missing += month.missing;
  longest_gap = std::max(longest_gap, month.longest_gap);
  mean_left_out = mean_left_out || month.mean_left_out;
}

PeriodFigures EmptyPeriod(int year, int month, DegreeDayRule degree_days) {
  PeriodFigures period;
  period.year = year;
  period.month = month;
  period.degree_days = degree_days;
  period.calendar_days = month ? DaysInMonth(year, month) : 0;
  return period;
}

namespace {

// Twice the mean the degree days are counted from: as it is, or rounded to
// a whole degree, a half upward (the floor of the mean plus a half).
WideSum CountedMean(WideSum twice_mean, DegreeDayRule rule) {
  if (rule == DegreeDayRule::kExactMean) return twice_mean;
  const WideSum twice_degree = 2 * WideSum{kBillion};
  const WideSum shifted = twice_mean + kBillion;
  const WideSum whole = shifted / twice_degree - (shifted % twice_degree < 0 ? 1 : 0);
  return whole * twice_degree;
}

}  // namespace

WideSum TwiceHeating(WideSum twice_mean, DegreeDayRule rule) {
  return std::max<WideSum>(0, 2 * WideSum{kDegreeDayBase} - CountedMean(twice_mean, rule));
}

WideSum TwiceCooling(WideSum twice_mean, DegreeDayRule rule) {
  return std::max<WideSum>(0, CountedMean(twice_mean, rule) - 2 * WideSum{kDegreeDayBase});
}

void PeriodFigures::Add(const DatedDay& day) {
  const DayFigures& f = day.figures;
  ++days;
  if (f.high) {
    high_mean.Add(*f.high);
    Keep(high_max, *f.high, day.date, true);
    days_high_ge_90.Add(*f.high >= kHot);
    days_high_le_32.Add(*f.high <= kFreezing);
  }
  if (f.low) {
    low_mean.Add(*f.low);
    Keep(low_min, *f.low, day.date, false);
    days_low_le_32.Add(*f.low <= kFreezing);
    days_low_le_0.Add(*f.low <= kZero);
  }
  if (f.high && f.low) {
    const WideSum twice = WideSum{*f.high} + *f.low;
    twice_mean.Add(twice);
    AddTo(twice_hdd, TwiceHeating(twice, degree_days));
    AddTo(twice_cdd, TwiceCooling(twice, degree_days));
  }
  if (f.precip) {
    AddTo(precip_total, *f.precip);
    Keep(precip_max, *f.precip, day.date, true);
    days_precip_ge_001.Add(!f.trace && *f.precip >= kPrecipSteps[0]);
    days_precip_ge_010.Add(!f.trace && *f.precip >= kPrecipSteps[1]);
    days_precip_ge_100.Add(!f.trace && *f.precip >= kPrecipSteps[2]);
    days_trace.Add(f.trace);
  }
  // A snow day is a day of precipitation, though its amount may not read.
  if (f.precip || f.snow) days_snow.Add(f.snow);
  if (f.barometer) baro_mean.Add(*f.barometer);
  const std::array<bool, kReadings> has = ReadingsOf(f);
  for (std::size_t i = 0; i < kReadings; ++i) {
    if (has[i]) coverage[i].See(day.date.day);
  }
}

void PeriodFigures::EndMonth() {
  for (Coverage& reading : coverage) reading.EndMonth(calendar_days);
}

void PeriodFigures::Add(const PeriodFigures& later) {
  days += later.days;
  calendar_days += later.calendar_days;
  for (std::size_t i = 0; i < kReadings; ++i) coverage[i].Add(later.coverage[i]);
  for (Mean PeriodFigures::*mean : {&PeriodFigures::high_mean, &PeriodFigures::low_mean,
                                    &PeriodFigures::twice_mean, &PeriodFigures::baro_mean}) {
    (this->*mean).Add(later.*mean);
  }
  if (later.high_max.value) Keep(high_max, *later.high_max.value, later.high_max.date, true);
  if (later.low_min.value) Keep(low_min, *later.low_min.value, later.low_min.date, false);
  if (later.precip_max.value)
    Keep(precip_max, *later.precip_max.value, later.precip_max.date, true);
  for (std::optional<WideSum> PeriodFigures::*sum :
       {&PeriodFigures::twice_hdd, &PeriodFigures::twice_cdd, &PeriodFigures::precip_total}) {
    if (later.*sum) AddTo(this->*sum, *(later.*sum));
  }
  for (Count PeriodFigures::*count :
       {&PeriodFigures::days_high_ge_90, &PeriodFigures::days_high_le_32,
        &PeriodFigures::days_low_le_32, &PeriodFigures::days_low_le_0,
        &PeriodFigures::days_precip_ge_001, &PeriodFigures::days_precip_ge_010,
        &PeriodFigures::days_precip_ge_100, &PeriodFigures::days_trace,
        &PeriodFigures::days_snow}) {
    (this->*count).Add(later.*count);
  }
}

// A year's figures are its months' taken together, a month without a day
// adding its missing days.
void EachYear(const DiaryDays& days, const std::function<void(const YearFigures&)>& take) {
  const int first_month = days.month().value_or(1);
  const int last_month = days.month().value_or(12);
  YearFigures figures;
  const auto finish_year = [&] {
    if (figures.months.empty()) return;
    const int year = figures.months.front().year;
    figures.year = EmptyPeriod(year, 0, days.degree_days());
    auto next = figures.months.begin();
    for (int month = first_month; month <= last_month; ++month) {
      if (next != figures.months.end() && next->month == month) {
        next->EndMonth();
        figures.year.Add(*next++);
      } else {
        PeriodFigures absent = EmptyPeriod(year, month, days.degree_days());
        absent.EndMonth();
        figures.year.Add(absent);
      }
    }
    take(figures);
    figures.months.clear();
  };
  days.InOrder([&](const DatedDay& day) {
    if (!figures.months.empty() && figures.months.back().year != day.date.year) finish_year();
    if (figures.months.empty() || figures.months.back().month != day.date.month) {
      figures.months.push_back(EmptyPeriod(day.date.year, day.date.month, days.degree_days()));
    }
    figures.months.back().Add(day);
  });
  finish_year();
}

namespace {

FigureValue Number(std::optional<ExactFigure> value) {
  return {value, std::nullopt};
}
FigureValue Number(int value) {
  return {Whole(value), std::nullopt};
}
FigureValue Number(const Count& count) {
  const std::optional<int> value = count.value();
  return value ? Number(*value) : FigureValue{};
}
FigureValue Number(const std::optional<WideSum>& sum, int halves = 1) {
  if (!sum) return {};
  return Number(ExactFigure{*sum, halves});
}
FigureValue Number(const Extreme& extreme) {
  if (!extreme.value) return {};
  return Number(ExactFigure{*extreme.value, 1});
}
FigureValue Halved(const Mean& mean) {
  auto value = mean.Value();
  if (value) value->denominator *= 2;
  return Number(value);
}
FigureValue DateOf(const Extreme& extreme) {
  return {std::nullopt, extreme.value ? std::optional(extreme.date) : std::nullopt};
}
// A period without precipitation has no wettest day.
FigureValue WettestDate(const Extreme& wettest) {
  return wettest.value && *wettest.value > 0 ? DateOf(wettest) : FigureValue{};
}
FigureValue Missing(const PeriodFigures& p, ReadingKind reading) {
  return Number(p.Of(reading).missing);
}

using Q = Quantity;

// clang-format off
constexpr auto kMean = Kept::kByMeanRule;
constexpr auto kWhole = Kept::kWhenComplete;
constexpr auto kHigh = ReadingKind::kHigh;
constexpr auto kLow = ReadingKind::kLow;
constexpr auto kBoth = ReadingKind::kHighAndLow;
constexpr auto kPrecip = ReadingKind::kPrecip;

constexpr auto kColumns = std::to_array<FigureColumn>({
    {"year", Q::kCount, [](const PeriodFigures& p) { return Number(p.year); }},
    {"month", Q::kCount, [](const PeriodFigures& p) {
       return p.month ? Number(p.month) : FigureValue{}; }},
    {"days", Q::kCount, [](const PeriodFigures& p) { return Number(p.days); }},
    {"high_mean", Q::kTemperature, [](const PeriodFigures& p) { return Number(p.high_mean.Value()); }, kMean, kHigh},
    {"low_mean", Q::kTemperature, [](const PeriodFigures& p) { return Number(p.low_mean.Value()); }, kMean, kLow},
    {"mean", Q::kTemperature, [](const PeriodFigures& p) { return Halved(p.twice_mean); }, kMean, kBoth},
    {"high_max", Q::kTemperature, [](const PeriodFigures& p) { return Number(p.high_max); }, kWhole, kHigh},
    {"high_max_date", Q::kDate, [](const PeriodFigures& p) { return DateOf(p.high_max); }, kWhole, kHigh},
    {"low_min", Q::kTemperature, [](const PeriodFigures& p) { return Number(p.low_min); }, kWhole, kLow},
    {"low_min_date", Q::kDate, [](const PeriodFigures& p) { return DateOf(p.low_min); }, kWhole, kLow},
    {"hdd", Q::kDegreeDays, [](const PeriodFigures& p) { return Number(p.twice_hdd, 2); }, kWhole, kBoth},
    {"cdd", Q::kDegreeDays, [](const PeriodFigures& p) { return Number(p.twice_cdd, 2); }, kWhole, kBoth},
    {"days_high_ge_90", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_high_ge_90); }, kWhole, kHigh},
    {"days_high_le_32", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_high_le_32); }, kWhole, kHigh},
    {"days_low_le_32", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_low_le_32); }, kWhole, kLow},
    {"days_low_le_0", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_low_le_0); }, kWhole, kLow},
    {"precip_total", Q::kPrecipitation, [](const PeriodFigures& p) { return Number(p.precip_total); }, kWhole, kPrecip},
    {"days_precip_ge_001", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_precip_ge_001); }, kWhole, kPrecip},
    {"days_precip_ge_010", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_precip_ge_010); }, kWhole, kPrecip},
    {"days_precip_ge_100", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_precip_ge_100); }, kWhole, kPrecip},
    {"days_trace", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_trace); }, kWhole, kPrecip},
    {"days_snow", Q::kCount, [](const PeriodFigures& p) { return Number(p.days_snow); }, kWhole, ReadingKind::kSnow},
    {"baro_mean", Q::kPressure, [](const PeriodFigures& p) { return Number(p.baro_mean.Value()); }, kMean, ReadingKind::kBarometer},
    {"precip_max", Q::kPrecipitation, [](const PeriodFigures& p) { return Number(p.precip_max); }, kWhole, kPrecip},
    {"precip_max_date", Q::kDate, [](const PeriodFigures& p) { return WettestDate(p.precip_max); }, kWhole, kPrecip},
    {"high_missing", Q::kCount, [](const PeriodFigures& p) { return Missing(p, kHigh); }},
    {"low_missing", Q::kCount, [](const PeriodFigures& p) { return Missing(p, kLow); }},
    {"precip_missing", Q::kCount, [](const PeriodFigures& p) { return Missing(p, kPrecip); }},
});
// clang-format on

}  // namespace

std::span<const FigureColumn> FigureColumns() {
  return kColumns;
}

FigureValue ValueOf(const FigureColumn& column, const PeriodFigures& entry, bool strict) {
  const Coverage& coverage = entry.Of(column.reading);
  const bool left_out = strict && ((column.kept == Kept::kByMeanRule && coverage.mean_left_out) ||
                                   (column.kept == Kept::kWhenComplete && coverage.missing > 0));
  if (left_out) return {std::nullopt, std::nullopt, true};
  return column.value(entry);
}

}  // namespace nimbrel
