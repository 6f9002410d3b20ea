#include "figures/period_figures.h"

#include <cmath>

namespace nimbrel {
namespace {

// Degree days are counted from 65 degrees F.
constexpr double kDegreeDayBase = 65;
constexpr double kHot = 90;
constexpr double kFreezing = 32;
constexpr double kZero = 0;
// Hundredths of an inch that make a day of precipitation, of a tenth, of an inch.
constexpr std::array<double, 3> kPrecipSteps = {0.01, 0.10, 1.00};

void AddTo(std::optional<double>& sum, double value) {
  sum = sum.value_or(0) + value;
}

// Holds the highest (or lowest) value; on a tie the first date stays.
void Keep(Extreme& extreme, double value, const CalendarDate& date, bool highest) {
  if (extreme.value && (highest ? value <= *extreme.value : value >= *extreme.value)) return;
  extreme.value = value;
  extreme.date = date;
}

// Whether `amount` reaches `step`, allowing for a stored text such as
// "0.1" read into binary.
bool Reaches(double amount, double step) {
  return amount >= step - 1e-9;
}

PeriodFigures Period(int year, int month) {
  PeriodFigures period;
  period.year = year;
  period.month = month;
  return period;
}

}  // namespace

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
    const double m = (*f.high + *f.low) / 2;
    mean.Add(m);
    AddTo(hdd, std::max(0.0, kDegreeDayBase - m));
    AddTo(cdd, std::max(0.0, m - kDegreeDayBase));
  }
  if (f.precip) {
    AddTo(precip_total, *f.precip);
    days_precip_ge_001.Add(!f.trace && Reaches(*f.precip, kPrecipSteps[0]));
    days_precip_ge_010.Add(!f.trace && Reaches(*f.precip, kPrecipSteps[1]));
    days_precip_ge_100.Add(!f.trace && Reaches(*f.precip, kPrecipSteps[2]));
    days_trace.Add(f.trace);
  }
  if (f.snow) ++days_snow;
  if (f.barometer) baro_mean.Add(*f.barometer);
}

Summaries Summarise(std::span<const DatedDay> days, std::optional<int> year,
                    std::optional<int> month) {
  Summaries summaries;
  for (const DatedDay& day : days) {
    if (year && day.date.year != *year) continue;
    if (month && day.date.month != *month) continue;
    if (summaries.years.empty() || summaries.years.back().year != day.date.year) {
      summaries.years.push_back(Period(day.date.year, 0));
    }
    if (summaries.months.empty() || summaries.months.back().year != day.date.year ||
        summaries.months.back().month != day.date.month) {
      summaries.months.push_back(Period(day.date.year, day.date.month));
    }
    summaries.years.back().Add(day);
    summaries.months.back().Add(day);
  }
  return summaries;
}

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

namespace {

FigureValue Number(std::optional<double> value) {
  return {value, std::nullopt};
}
FigureValue Number(const Count& count) {
  return {count.value ? std::optional<double>(*count.value) : std::nullopt, std::nullopt};
}
FigureValue DateOf(const Extreme& extreme) {
  return {std::nullopt, extreme.value ? std::optional(extreme.date) : std::nullopt};
}

constexpr int kDate = -1;

// clang-format off
constexpr std::array<FigureColumn, 23> kColumns = {{
    {"year", 0, [](const PeriodFigures& p) { return Number(p.year); }},
    {"month", 0, [](const PeriodFigures& p) {
       return Number(p.month ? std::optional<double>(p.month) : std::nullopt); }},
    {"days", 0, [](const PeriodFigures& p) { return Number(p.days); }},
    {"high_mean", 1, [](const PeriodFigures& p) { return Number(p.high_mean.Value()); }},
    {"low_mean", 1, [](const PeriodFigures& p) { return Number(p.low_mean.Value()); }},
    {"mean", 1, [](const PeriodFigures& p) { return Number(p.mean.Value()); }},
    {"high_max", 1, [](const PeriodFigures& p) { return Number(p.high_max.value); }},
    {"high_max_date", kDate, [](const PeriodFigures& p) { return DateOf(p.high_max); }},
    {"low_min", 1, [](const PeriodFigures& p) { return Number(p.low_min.value); }},
    {"low_min_date", kDate, [](const PeriodFigures& p) { return DateOf(p.low_min); }},
    {"hdd", 1, [](const PeriodFigures& p) { return Number(p.hdd); }},
    {"cdd", 1, [](const PeriodFigures& p) { return Number(p.cdd); }},
    {"days_high_ge_90", 0, [](const PeriodFigures& p) { return Number(p.days_high_ge_90); }},
    {"days_high_le_32", 0, [](const PeriodFigures& p) { return Number(p.days_high_le_32); }},
    {"days_low_le_32", 0, [](const PeriodFigures& p) { return Number(p.days_low_le_32); }},
    {"days_low_le_0", 0, [](const PeriodFigures& p) { return Number(p.days_low_le_0); }},
    {"precip_total", 2, [](const PeriodFigures& p) { return Number(p.precip_total); }},
    {"days_precip_ge_001", 0, [](const PeriodFigures& p) { return Number(p.days_precip_ge_001); }},
    {"days_precip_ge_010", 0, [](const PeriodFigures& p) { return Number(p.days_precip_ge_010); }},
    {"days_precip_ge_100", 0, [](const PeriodFigures& p) { return Number(p.days_precip_ge_100); }},
    {"days_trace", 0, [](const PeriodFigures& p) { return Number(p.days_trace); }},
    {"days_snow", 0, [](const PeriodFigures& p) { return Number(p.days_snow); }},
    {"baro_mean", 2, [](const PeriodFigures& p) { return Number(p.baro_mean.Value()); }},
}};
// clang-format on

}  // namespace

std::span<const FigureColumn> FigureColumns() {
  return kColumns;
}

}  // namespace nimbrel
