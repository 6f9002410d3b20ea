#include "figures/period_figures.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace nimbrel {
namespace {

// Degree days are counted from 65 degrees F; the thresholds of the day
// counts in billionths of degrees F and of inches.
constexpr Billionths kDegreeDayBase = 65;  // degrees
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

}  // namespace

Coverage Coverage::OfMonth(std::uint32_t with, int days_in_month) {
  const std::uint32_t month_days = ((1u << days_in_month) - 1) << 1;
  std::uint32_t gaps = month_days & ~with;
  Coverage coverage;
  coverage.missing = static_cast<int>(DaysIn(gaps));
  // Each step shortens every run of days without the reading by one.
  for (; gaps != 0; gaps &= gaps >> 1) ++coverage.longest_gap;
  coverage.mean_left_out = coverage.missing > kMostMissingDaysForMean ||
                           coverage.longest_gap > kMostMissingInARowForMean;
  return coverage;
}

void Coverage::Add(const Coverage& month) {
  missing += month.missing;
  longest_gap = std::max(longest_gap, month.longest_gap);
  mean_left_out = mean_left_out || month.mean_left_out;
}

namespace {

// A period's date and nothing yet of its days.
PeriodFigures DatedPeriod(int year, int month, DegreeDayRule degree_days) {
  PeriodFigures period;
  period.year = year;
  period.month = month;
  period.degree_days = degree_days;
  period.calendar_days = month ? DaysInMonth(year, month) : 0;
  return period;
}

}  // namespace

PeriodFigures EmptyPeriod(int year, int month, DegreeDayRule degree_days) {
  PeriodFigures period = DatedPeriod(year, month, degree_days);
  if (month) period.coverage.fill(Coverage::OfMonth(0, period.calendar_days));
  return period;
}

namespace {

// Twice the mean the degree days are counted from, in a unit of which
// `degree` make a degree: as it is, or rounded to a whole degree, a half
// upward (the floor of the mean plus a half).
template <typename Number>
Number CountedMean(Number twice_mean, DegreeDayRule rule, Number degree) {
  if (rule == DegreeDayRule::kExactMean) return twice_mean;
  const Number twice_degree = 2 * degree;
  const Number shifted = twice_mean + degree;
  const Number whole = shifted / twice_degree - (shifted % twice_degree < 0 ? 1 : 0);
  return whole * twice_degree;
}

template <typename Number>
Number TwiceHeatingIn(Number twice_mean, DegreeDayRule rule, Number degree) {
  return std::max<Number>(0, 2 * kDegreeDayBase * degree - CountedMean(twice_mean, rule, degree));
}

template <typename Number>
Number TwiceCoolingIn(Number twice_mean, DegreeDayRule rule, Number degree) {
  return std::max<Number>(0, CountedMean(twice_mean, rule, degree) - 2 * kDegreeDayBase * degree);
}

}  // namespace

WideSum TwiceHeating(WideSum twice_mean, DegreeDayRule rule) {
  return TwiceHeatingIn(twice_mean, rule, WideSum{kBillion});
}

WideSum TwiceCooling(WideSum twice_mean, DegreeDayRule rule) {
  return TwiceCoolingIn(twice_mean, rule, WideSum{kBillion});
}

namespace {

// A month's figures as its days of one form are taken in, in the unit
// the days are kept in: plain sums and counts that every day adds to, a
// missing reading adding nothing, and a bit for each day with each
// reading, which count the days of the means and the counts once the
// month is done. A day's readings stay below a billion units, so the sum
// of its high and low, and its degree days, fit 64 bits; a month's sums
// of small days do too, of wide days they need more.
template <typename Day>
struct MonthSums {
  using Sum = std::conditional_t<sizeof(Day::high) < sizeof(Billionths), Billionths, WideSum>;
  static constexpr Billionths kEach = Day::kBillionthsEach;
  static constexpr Billionths kNone = Day::kNoReading;
  static constexpr Billionths kAboveAll = std::numeric_limits<Billionths>::max();
  // The thresholds in the days' unit, all whole in it.
  static constexpr Billionths kDegree = kBillion / kEach;
  static constexpr Billionths kHotIn = kHot / kEach;
  static constexpr Billionths kFreezingIn = kFreezing / kEach;
  static constexpr auto kPrecipStepsIn = std::to_array<Billionths>(
      {kPrecipSteps[0] / kEach, kPrecipSteps[1] / kEach, kPrecipSteps[2] / kEach});

  std::uint32_t with_high = 0, with_low = 0, with_precip = 0, with_barometer = 0;
  Sum high = 0, low = 0, twice = 0, twice_hdd = 0, twice_cdd = 0, precip = 0, barometer = 0;
  Billionths highest = kNone, lowest = kAboveAll, wettest = kNone;
  int highest_day = 0, lowest_day = 0, wettest_day = 0;
  int hot = 0, cold_high = 0, cold_low = 0, below_zero = 0, traces = 0;
  std::array<int, kPrecipSteps.size()> wet{};

  template <DegreeDayRule kRule>
  void Add(int day, const Day& kept);
  // The month's figures into `period`, which holds its date alone.
  void Into(PeriodFigures& period, std::uint32_t snow) const;
};

template <typename Day>
template <DegreeDayRule kRule>
void MonthSums<Day>::Add(int day, const Day& kept) {
  const Billionths high_kept = kept.high;
  const Billionths low_kept = kept.low;
  const Billionths precip_kept = kept.precip;
  const Billionths barometer_kept = kept.barometer;
  const std::uint32_t bit = 1u << day;
  // All ones where the day has the reading, none where it has not: the
  // sums take each reading through it, with no branch to mispredict.
  const Billionths high_mask = -Billionths{high_kept != kNone};
  const Billionths low_mask = -Billionths{low_kept != kNone};
  const Billionths both_mask = high_mask & low_mask;
  const Billionths precip_mask = -Billionths{precip_kept != kNone};
  const Billionths barometer_mask = -Billionths{barometer_kept != kNone};
  with_high |= bit & static_cast<std::uint32_t>(high_mask);
  with_low |= bit & static_cast<std::uint32_t>(low_mask);
  with_precip |= bit & static_cast<std::uint32_t>(precip_mask);
  with_barometer |= bit & static_cast<std::uint32_t>(barometer_mask);

  // A missing high is below every reading, so it is neither hot nor the highest.
  const Billionths high_read = high_kept & high_mask;
  high += high_read;
  hot += high_kept >= kHotIn;
  cold_high += (high_kept <= kFreezingIn) & (high_mask != 0);
  const bool higher = high_kept > highest;
  highest = higher ? high_kept : highest;
  highest_day = higher ? day : highest_day;

  const Billionths low_read = low_kept & low_mask;
  low += low_read;
  cold_low += (low_kept <= kFreezingIn) & (low_mask != 0);
  below_zero += (low_kept <= kZero) & (low_mask != 0);
  const Billionths low_or_above = low_read | (kAboveAll & ~low_mask);
  const bool lower = low_or_above < lowest;
  lowest = lower ? low_or_above : lowest;
  lowest_day = lower ? day : lowest_day;

  const Billionths day_twice = (high_read + low_read) & both_mask;
  twice += day_twice;
  twice_hdd += TwiceHeatingIn(day_twice, kRule, kDegree) & both_mask;
  twice_cdd += TwiceCoolingIn(day_twice, kRule, kDegree) & both_mask;

  // A trace is an amount of 0; a missing amount stays below every other.
  const bool trace = precip_kept == Day::kTrace;
  const Billionths amount = trace ? 0 : precip_kept;
  const Billionths amount_read = amount & precip_mask;
  precip += amount_read;
  traces += trace;
  for (std::size_t i = 0; i < kPrecipSteps.size(); ++i) {
    wet[i] += amount_read >= kPrecipStepsIn[i];
  }
  const bool wetter = amount > wettest;
  wettest = wetter ? amount : wettest;
  wettest_day = wetter ? day : wettest_day;

  barometer += barometer_kept & barometer_mask;
}

Count Counted(int counted, std::uint32_t days) {
  return {counted, static_cast<int>(DaysIn(days))};
}

// Back in billionths.
template <typename Day>
Mean Summed(typename MonthSums<Day>::Sum sum, std::uint32_t days) {
  return {WideSum{sum} * Day::kBillionthsEach, static_cast<int>(DaysIn(days))};
}

template <typename Day>
Extreme Reached(Billionths value, const PeriodFigures& period, int day) {
  if (value == MonthSums<Day>::kNone || value == MonthSums<Day>::kAboveAll) return {};
  return {value * Day::kBillionthsEach, {period.year, period.month, day}};
}

// A snow day is a day of precipitation, though its amount may not read.
template <typename Day>
void MonthSums<Day>::Into(PeriodFigures& period, std::uint32_t snow) const {
  const std::uint32_t with_both = with_high & with_low;
  const std::uint32_t with_snow_known = with_precip | snow;
  const auto with = std::to_array<std::uint32_t>(
      {with_high, with_low, with_both, with_precip, with_snow_known, with_barometer});
  for (std::size_t i = 0; i < kReadings; ++i) {
    period.coverage[i] = Coverage::OfMonth(with[i], period.calendar_days);
  }
  period.high_mean = Summed<Day>(high, with_high);
  period.low_mean = Summed<Day>(low, with_low);
  period.twice_mean = Summed<Day>(twice, with_both);
  period.baro_mean = Summed<Day>(barometer, with_barometer);
  period.high_max = Reached<Day>(highest, period, highest_day);
  period.low_min = Reached<Day>(lowest, period, lowest_day);
  period.precip_max = Reached<Day>(wettest, period, wettest_day);
  if (with_both) {
    period.twice_hdd = WideSum{twice_hdd} * kEach;
    period.twice_cdd = WideSum{twice_cdd} * kEach;
  }
  if (with_precip) period.precip_total = WideSum{precip} * kEach;
  period.days_high_ge_90 = Counted(hot, with_high);
  period.days_high_le_32 = Counted(cold_high, with_high);
  period.days_low_le_32 = Counted(cold_low, with_low);
  period.days_low_le_0 = Counted(below_zero, with_low);
  period.days_precip_ge_001 = Counted(wet[0], with_precip);
  period.days_precip_ge_010 = Counted(wet[1], with_precip);
  period.days_precip_ge_100 = Counted(wet[2], with_precip);
  period.days_trace = Counted(traces, with_precip);
  period.days_snow = Counted(static_cast<int>(DaysIn(snow)), with_snow_known);
}

template <DegreeDayRule kRule, typename Day>
void Gather(const KeptDays<Day>& days, PeriodFigures& period) {
  period.days = static_cast<int>(DaysIn(days.present));
  MonthSums<Day> sums;
  days.Each([&](int day, const Day& kept, bool) { sums.template Add<kRule>(day, kept); });
  sums.Into(period, days.snow);
}

// The degree-day rule is decided once a month, and the form of its days,
// the days then gathered by the one rule.
template <DegreeDayRule kRule>
PeriodFigures GatheredMonth(int year, int month, const MonthDays& days) {
  PeriodFigures period = DatedPeriod(year, month, kRule);
  days.Kept([&](const auto& kept) { Gather<kRule>(kept, period); });
  return period;
}

// By DegreeDayRule.
constexpr auto kGatherings = std::to_array<PeriodFigures (*)(int, int, const MonthDays&)>(
    {GatheredMonth<DegreeDayRule::kExactMean>, GatheredMonth<DegreeDayRule::kWholeDegreeMean>});

}  // namespace

PeriodFigures MonthFigures(int year, int month, const MonthDays& days, DegreeDayRule degree_days) {
  return kGatherings[static_cast<std::size_t>(degree_days)](year, month, days);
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
        figures.year.Add(*next++);
      } else {
        figures.year.Add(EmptyPeriod(year, month, days.degree_days()));
      }
    }
    take(figures);
    figures.months.clear();
  };
  days.EachMonth([&](int year, int month, const MonthDays& month_days) {
    if (!figures.months.empty() && figures.months.back().year != year) finish_year();
    figures.months.push_back(MonthFigures(year, month, month_days, days.degree_days()));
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
