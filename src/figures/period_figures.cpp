#include "figures/period_figures.h"

#include <algorithm>
#include <limits>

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

namespace {

// A month's figures as its days are taken in: plain sums and counts that
// every day adds to, a missing reading adding nothing, and a bit for each
// day with each reading, which count the days of the means and the counts
// once the month is done.
struct MonthSums {
  static constexpr Billionths kNone = PackedDay::kNoReading;
  static constexpr Billionths kAboveAll = std::numeric_limits<Billionths>::max();

  std::uint32_t with_high = 0, with_low = 0, with_precip = 0, with_barometer = 0;
  WideSum high = 0, low = 0, twice = 0, twice_hdd = 0, twice_cdd = 0, precip = 0, barometer = 0;
  Billionths highest = kNone, lowest = kAboveAll, wettest = kNone;
  int highest_day = 0, lowest_day = 0, wettest_day = 0;
  int hot = 0, cold_high = 0, cold_low = 0, below_zero = 0, traces = 0;
  std::array<int, kPrecipSteps.size()> wet{};

  template <DegreeDayRule kRule>
  void Add(int day, const PackedDay& packed);
  // The month's figures into `period`, which holds its date alone.
  void Into(PeriodFigures& period, std::uint32_t snow) const;
};

// A day's readings stay below a billion units, so the sum of a day's high
// and low, and its degree days, fit 64 bits; the month's sums need more.
template <DegreeDayRule kRule>
void MonthSums::Add(int day, const PackedDay& packed) {
  const std::uint32_t bit = 1u << day;
  // All ones where the day has the reading, none where it has not: the
  // sums take each reading through it, with no branch to mispredict.
  const Billionths high_mask = -Billionths{packed.high != kNone};
  const Billionths low_mask = -Billionths{packed.low != kNone};
  const Billionths both_mask = high_mask & low_mask;
  const Billionths precip_mask = -Billionths{packed.precip != kNone};
  const Billionths barometer_mask = -Billionths{packed.barometer != kNone};
  with_high |= bit & static_cast<std::uint32_t>(high_mask);
  with_low |= bit & static_cast<std::uint32_t>(low_mask);
  with_precip |= bit & static_cast<std::uint32_t>(precip_mask);
  with_barometer |= bit & static_cast<std::uint32_t>(barometer_mask);

  // A missing high is below every reading, so it is neither hot nor the highest.
  const Billionths high_read = packed.high & high_mask;
  high += high_read;
  hot += packed.high >= kHot;
  cold_high += (packed.high <= kFreezing) & (high_mask != 0);
  const bool higher = packed.high > highest;
  highest = higher ? packed.high : highest;
  highest_day = higher ? day : highest_day;

  const Billionths low_read = packed.low & low_mask;
  low += low_read;
  cold_low += (packed.low <= kFreezing) & (low_mask != 0);
  below_zero += (packed.low <= kZero) & (low_mask != 0);
  const Billionths low_or_above = low_read | (kAboveAll & ~low_mask);
  const bool lower = low_or_above < lowest;
  lowest = lower ? low_or_above : lowest;
  lowest_day = lower ? day : lowest_day;

  const Billionths day_twice = (high_read + low_read) & both_mask;
  twice += day_twice;
  twice_hdd += static_cast<Billionths>(TwiceHeating(day_twice, kRule)) & both_mask;
  twice_cdd += static_cast<Billionths>(TwiceCooling(day_twice, kRule)) & both_mask;

  // A trace is an amount of 0; a missing amount stays below every other.
  const bool trace = packed.precip == PackedDay::kTrace;
  const Billionths amount = trace ? 0 : packed.precip;
  const Billionths amount_read = amount & precip_mask;
  precip += amount_read;
  traces += trace;
  for (std::size_t i = 0; i < kPrecipSteps.size(); ++i) wet[i] += amount_read >= kPrecipSteps[i];
  const bool wetter = amount > wettest;
  wettest = wetter ? amount : wettest;
  wettest_day = wetter ? day : wettest_day;

  barometer += packed.barometer & barometer_mask;
}

Count Counted(int counted, std::uint32_t days) {
  return {counted, static_cast<int>(DaysIn(days))};
}

Mean Summed(WideSum sum, std::uint32_t days) {
  return {sum, static_cast<int>(DaysIn(days))};
}

Extreme Reached(Billionths value, const PeriodFigures& period, int day) {
  if (value == MonthSums::kNone || value == MonthSums::kAboveAll) return {};
  return {value, {period.year, period.month, day}};
}

// A snow day is a day of precipitation, though its amount may not read.
void MonthSums::Into(PeriodFigures& period, std::uint32_t snow) const {
  const std::uint32_t with_both = with_high & with_low;
  const std::uint32_t with_snow_known = with_precip | snow;
  const auto with = std::to_array<std::uint32_t>(
      {with_high, with_low, with_both, with_precip, with_snow_known, with_barometer});
  for (std::size_t i = 0; i < kReadings; ++i) {
    period.coverage[i] = Coverage::OfMonth(with[i], period.calendar_days);
  }
  period.high_mean = Summed(high, with_high);
  period.low_mean = Summed(low, with_low);
  period.twice_mean = Summed(twice, with_both);
  period.baro_mean = Summed(barometer, with_barometer);
  period.high_max = Reached(highest, period, highest_day);
  period.low_min = Reached(lowest, period, lowest_day);
  period.precip_max = Reached(wettest, period, wettest_day);
  if (with_both) period.twice_hdd = twice_hdd, period.twice_cdd = twice_cdd;
  if (with_precip) period.precip_total = precip;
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

// The degree-day rule is decided once a month, the days then gathered by
// the one rule.
template <DegreeDayRule kRule>
PeriodFigures GatheredMonth(int year, int month, const MonthDays& days) {
  MonthSums sums;
  days.EachPacked([&](int day, const PackedDay& packed, bool) { sums.Add<kRule>(day, packed); });
  PeriodFigures period = DatedPeriod(year, month, kRule);
  period.days = static_cast<int>(DaysIn(days.present()));
  sums.Into(period, days.snow());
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
