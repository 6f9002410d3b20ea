/*
 * Finds a diary's extremes and ranks one year's months in two passes. The first runs over the days
 * in calendar order and offers each reading to the all-time set and to its calendar month's set.
 * The second takes the figures year by year, offers each month's mean and total the same way, and
 * gathers them in lists by calendar month. Standings are worked out only after the second pass,
 * since a place depends on every year's value. Calendar order matters throughout: it makes the
 * date kept for a tie the first one.
 */
#include "figures/diary_records.h"

namespace nimbrel {
namespace {

using Q = Quantity;
using K = RecordKind;

// clang-format off
constexpr auto kRecordForms = std::to_array<RecordForm>({
    {K::kHighMax, "high_max", "Highest high", Q::kTemperature, true, false},
    {K::kHighMin, "high_min", "Lowest high", Q::kTemperature, false, false},
    {K::kLowMax, "low_max", "Highest low", Q::kTemperature, true, false},
    {K::kLowMin, "low_min", "Lowest low", Q::kTemperature, false, false},
    {K::kWettestDay, "wettest_day", "Wettest day", Q::kPrecipitation, true, false},
    {K::kWettestMonth, "wettest_month", "Wettest month", Q::kPrecipitation, true, true},
    {K::kDriestMonth, "driest_month", "Driest month", Q::kPrecipitation, false, true},
    {K::kWarmestMonth, "warmest_month", "Warmest month", Q::kTemperature, true, true},
    {K::kColdestMonth, "coldest_month", "Coldest month", Q::kTemperature, false, true},
});
// clang-format on

// Takes a value in calendar order: a higher (or lower) one holds the
// record, an equal one shares it.
void Offer(Record& record, const ExactFigure& value, const CalendarDate& date, bool highest) {
  // An empty record gets an order that wins in its own direction, so the first value offered is
  // taken. Highs of 90, 95 and 95 leave 95 with the second day's date and a sharing of 2.
  const int order = record.value ? Compare(value, *record.value) : (highest ? 1 : -1);
  if (order == 0) {
    ++record.sharing;
  } else if (highest ? order > 0 : order < 0) {
    // A better value starts the count again at 1, as the days that shared the old value do not
    // have this one.
    record = {value, date, 1};
  }
}

// The kind indexes both the set and kRecordForms, so the table's rows must stand in the order of
// RecordKind. A missing value leaves the record as it was.
void Offer(RecordSet& set, K kind, const std::optional<ExactFigure>& value,
           const CalendarDate& date) {
  if (value) {
    Offer(set[static_cast<std::size_t>(kind)], *value, date,
          kRecordForms[static_cast<std::size_t>(kind)].highest);
  }
}

std::optional<ExactFigure> Reading(const std::optional<Billionths>& reading) {
  if (!reading) return std::nullopt;
  return ExactFigure{*reading, 1};
}

void OfferDay(RecordSet& set, const DatedDay& day) {
  const DayFigures& f = day.figures;
  Offer(set, K::kHighMax, Reading(f.high), day.date);
  Offer(set, K::kHighMin, Reading(f.high), day.date);
  Offer(set, K::kLowMax, Reading(f.low), day.date);
  Offer(set, K::kLowMin, Reading(f.low), day.date);
  // A dry day, or a trace, is no wettest day.
  if (f.precip && *f.precip > 0) Offer(set, K::kWettestDay, Reading(f.precip), day.date);
}

// A month's mean where the 3/5 rule keeps it, and its total where no day
// misses the precipitation.
std::optional<ExactFigure> CountedMean(const PeriodFigures& month) {
  // A count of zero would make the denominator below zero, which an ExactFigure must never have.
  if (month.twice_mean.count == 0 || month.Of(ReadingKind::kHighAndLow).mean_left_out) {
    return std::nullopt;
  }
  // The sum is of doubled means, so it is divided by twice the count: a sum of 250 over 2 days is
  // 250 / 4, or 62.5, with nothing rounded.
  return ExactFigure{month.twice_mean.sum, WideSum{2} * month.twice_mean.count};
}

std::optional<ExactFigure> CountedTotal(const PeriodFigures& month) {
  // A total with days missing could come out too low and wrongly take the driest month. A total of
  // 0 with none missing does count.
  if (!month.precip_total || month.Of(ReadingKind::kPrecip).missing != 0) return std::nullopt;
  return ExactFigure{*month.precip_total, 1};
}

void OfferMonth(RecordSet& set, const PeriodFigures& month) {
  const CalendarDate first{month.year, month.month, 1};
  const auto mean = CountedMean(month);
  const auto total = CountedTotal(month);
  Offer(set, K::kWettestMonth, total, first);
  Offer(set, K::kDriestMonth, total, first);
  Offer(set, K::kWarmestMonth, mean, first);
  Offer(set, K::kColdestMonth, mean, first);
}

// A calendar month's counted values, a year each, in calendar order.
struct YearValue {
  int year;
  ExactFigure value;
};

// A place is one more than the number of years strictly beyond the value, so equal years share a
// place and the year's own entry changes nothing. With 10 in 2001, 14 in 2002 and 12 in 2003, the
// year 2003 is second from either end, higher_since is 2002 and lower_since 2001. Without a value,
// the places and `of` stay 0.
Standing StandingOf(const std::vector<YearValue>& years, int year,
                    const std::optional<ExactFigure>& value) {
  Standing standing;
  standing.value = value;
  if (!value) return standing;
  standing.of = static_cast<int>(years.size());
  standing.highest_place = 1;
  standing.lowest_place = 1;
  for (const YearValue& other : years) {
    const int order = Compare(other.value, *value);
    standing.highest_place += order > 0;
    standing.lowest_place += order < 0;
    // Each match overwrites the one before, so the latest earlier year remains only because
    // `years` ascends.
    if (other.year < year && order > 0) standing.higher_since = other.year;
    if (other.year < year && order < 0) standing.lower_since = other.year;
  }
  return standing;
}

// The records of the days, and of the months of the years `each_year`
// hands on in calendar order.
template <typename EachYearOf>
DiaryRecords RecordsFrom(const DiaryDays& days, std::optional<int> year, EachYearOf&& each_year) {
  DiaryRecords records;
  days.InOrder([&](const DatedDay& day) {
    ++records.days;
    OfferDay(records.all_time, day);
    OfferDay(records.months[static_cast<std::size_t>(day.date.month - 1)], day);
  });
  std::array<std::vector<YearValue>, 12> means, totals;
  std::vector<PeriodFigures> of_year;
  int latest = 0;
  each_year([&](const YearFigures& figures) {
    latest = figures.year.year;
    for (const PeriodFigures& month : figures.months) {
      if (month.days == 0) continue;
      const auto m = static_cast<std::size_t>(month.month - 1);
      OfferMonth(records.all_time, month);
      OfferMonth(records.months[m], month);
      if (const auto mean = CountedMean(month)) means[m].push_back({month.year, *mean});
      if (const auto total = CountedTotal(month)) totals[m].push_back({month.year, *total});
      if (year && month.year == *year) of_year.push_back(month);
    }
    // With no year asked for, each year replaces the one before, which leaves the last year handed
    // on.
    if (!year) of_year.assign(figures.months.begin(), figures.months.end());
  });
  records.year = year ? year : (latest ? std::optional(latest) : std::nullopt);
  for (const PeriodFigures& month : of_year) {
    // The copy of a whole year above brings its months without days along; they get no standing.
    if (month.days == 0 || month.year != records.year) continue;
    const auto m = static_cast<std::size_t>(month.month - 1);
    records.standings.push_back({month.year, month.month,
                                 StandingOf(means[m], month.year, CountedMean(month)),
                                 StandingOf(totals[m], month.year, CountedTotal(month))});
  }
  return records;
}

}  // namespace

std::span<const RecordForm> RecordForms() {
  return kRecordForms;
}

// Fractions are compared by cross products, with no rounding: 121/2 against 181/3 is 363 against
// 362, so the first is higher. Both denominators must be positive, or the order would turn round.
int Compare(const ExactFigure& a, const ExactFigure& b) {
  // Readings are whole billionths: most figures compared need no product.
  if (a.denominator == 1 && b.denominator == 1) {
    return a.numerator < b.numerator ? -1 : a.numerator > b.numerator ? 1 : 0;
  }
  const WideSum left = a.numerator * b.denominator;
  const WideSum right = b.numerator * a.denominator;
  return left < right ? -1 : left > right ? 1 : 0;
}

DiaryRecords RecordsOf(const DiaryDays& days, std::optional<int> year) {
  return RecordsFrom(days, year, [&](const auto& take) { EachYear(days, take); });
}

// `years` must ascend and cover the same days as `days`, which here serves only the records of
// single days.
DiaryRecords RecordsOf(const DiaryDays& days, std::span<const YearFigures> years,
                       std::optional<int> year) {
  return RecordsFrom(days, year, [&](const auto& take) {
    for (const YearFigures& figures : years) take(figures);
  });
}

}  // namespace nimbrel
