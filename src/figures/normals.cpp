#include "figures/normals.h"

#include <vector>

namespace nimbrel {
namespace {

// A month's figure of each kind, where the rules keep it for a normal.
std::optional<ExactFigure> MonthFigure(const PeriodFigures& month, NormalKind kind) {
  const Coverage& both = month.Of(ReadingKind::kHighAndLow);
  switch (kind) {
    case NormalKind::kHighMean:
      return month.Of(ReadingKind::kHigh).mean_left_out ? std::nullopt : month.high_mean.Value();
    case NormalKind::kLowMean:
      return month.Of(ReadingKind::kLow).mean_left_out ? std::nullopt : month.low_mean.Value();
    case NormalKind::kMean: {
      auto value = both.mean_left_out ? std::nullopt : month.twice_mean.Value();
      if (value) value->denominator *= 2;
      return value;
    }
    case NormalKind::kPrecipTotal:
      if (!month.precip_total || month.Of(ReadingKind::kPrecip).missing) return std::nullopt;
      return ExactFigure{*month.precip_total, 1};
    case NormalKind::kHdd:
    case NormalKind::kCdd: {
      const auto& twice = kind == NormalKind::kHdd ? month.twice_hdd : month.twice_cdd;
      if (!twice || both.missing) return std::nullopt;
      return ExactFigure{*twice, 2};
    }
  }
  return std::nullopt;
}

// A figure to the billionth, rounded half away from zero: a normal is kept
// so, which is far finer than any figure is shown, and its sums stay small.
WideSum Billionths9(const ExactFigure& figure) {
  return QuotientRounded(figure.numerator, figure.denominator);
}

// The mean of figures, each taken to the billionth.
struct FigureMean {
  WideSum sum = 0;
  int count = 0;
  void Add(const ExactFigure& figure) { sum += Billionths9(figure), ++count; }
  std::optional<ExactFigure> Value() const {
    if (count == 0) return std::nullopt;
    return ExactFigure{sum, count};
  }
};

bool IsMean(NormalKind kind) {
  return kind == NormalKind::kHighMean || kind == NormalKind::kLowMean || kind == NormalKind::kMean;
}

// The normal of an entry: a month's own, or of a year the mean or sum of
// its months'; none where a month of it has none.
std::optional<ExactFigure> NormalOf(std::span<const PeriodFigures> months, const Normals& normals,
                                    NormalKind kind) {
  FigureMean mean;
  for (const PeriodFigures& month : months) {
    const auto normal = normals.Of(month.month, kind);
    if (!normal) return std::nullopt;
    mean.Add(*normal);
  }
  auto value = mean.Value();
  if (value && !IsMean(kind)) value->denominator = 1;
  return value;
}

// The summary's figure each normal is of, by NormalKind.
constexpr auto kFigureKeys = std::to_array<std::string_view>(
    {"high_mean", "low_mean", "mean", "precip_total", "hdd", "cdd"});

// The entry's figure of the kind as the summary gives it: under `strict`,
// left out where the summary leaves it out.
FigureValue EntryFigure(const PeriodFigures& entry, NormalKind kind, bool strict) {
  const std::string_view key = kFigureKeys[static_cast<std::size_t>(kind)];
  for (const FigureColumn& column : FigureColumns()) {
    if (column.key == key) return ValueOf(column, entry, strict);
  }
  return {};
}

ExactFigure Difference(const ExactFigure& a, const ExactFigure& b) {
  return {a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
}

template <NormalKind kKind>
FigureValue Normal(const PeriodFigures&, std::span<const PeriodFigures> months,
                   const Normals& normals, bool) {
  return {NormalOf(months, normals, kKind), std::nullopt};
}

// No departure of a figure the strict rules leave out: it is left out too.
template <NormalKind kKind>
FigureValue Departure(const PeriodFigures& entry, std::span<const PeriodFigures> months,
                      const Normals& normals, bool strict) {
  const auto normal = NormalOf(months, normals, kKind);
  const FigureValue figure = EntryFigure(entry, kKind, strict);
  if (!normal || !figure.number) return {std::nullopt, std::nullopt, figure.left_out};
  return {Difference(*figure.number, *normal), std::nullopt};
}

// The per cent of normal, as a whole number's billionths.
FigureValue PercentOfNormal(const PeriodFigures& entry, std::span<const PeriodFigures> months,
                            const Normals& normals, bool strict) {
  const auto normal = NormalOf(months, normals, NormalKind::kPrecipTotal);
  const FigureValue figure = EntryFigure(entry, NormalKind::kPrecipTotal, strict);
  if (!normal || !figure.number || Billionths9(*normal) <= 0) {
    return {std::nullopt, std::nullopt, figure.left_out};
  }
  // Both to the billionth first, so that the product stays small.
  return {ExactFigure{Billionths9(*figure.number) * 100 * kBillion, Billionths9(*normal)},
          std::nullopt};
}

using Q = Quantity;
using K = NormalKind;

// A departure of temperature is a difference of degrees: in Celsius it
// scales as degree days do, with no shift of its zero.

constexpr auto kNormalColumns = std::to_array<NormalColumn>({
    {"high_mean_normal", Q::kTemperature, Normal<K::kHighMean>},
    {"high_mean_departure", Q::kDegreeDays, Departure<K::kHighMean>},
    {"low_mean_normal", Q::kTemperature, Normal<K::kLowMean>},
    {"low_mean_departure", Q::kDegreeDays, Departure<K::kLowMean>},
    {"mean_normal", Q::kTemperature, Normal<K::kMean>},
    {"mean_departure", Q::kDegreeDays, Departure<K::kMean>},
    {"precip_total_normal", Q::kPrecipitation, Normal<K::kPrecipTotal>},
    {"precip_total_departure", Q::kPrecipitation, Departure<K::kPrecipTotal>},
    {"precip_total_percent", Q::kCount, PercentOfNormal},
    {"hdd_normal", Q::kDegreeDays, Normal<K::kHdd>},
    {"hdd_departure", Q::kDegreeDays, Departure<K::kHdd>},
    {"cdd_normal", Q::kDegreeDays, Normal<K::kCdd>},
    {"cdd_departure", Q::kDegreeDays, Departure<K::kCdd>},
});

}  // namespace

std::span<const NormalColumn> NormalColumns() {
  return kNormalColumns;
}

Normals DiaryNormals(const DiaryDays& days, std::optional<int> first, std::optional<int> last) {
  Normals normals;
  normals.source = "diary";
  std::array<std::array<FigureMean, kNormalKinds>, 12> means;
  EachYear(days, [&](const YearFigures& year) {
    const int y = year.year.year;
    if ((first && y < *first) || (last && y > *last)) return;
    for (const PeriodFigures& month : year.months) {
      bool used = false;
      for (std::size_t kind = 0; kind < kNormalKinds; ++kind) {
        if (const auto figure = MonthFigure(month, static_cast<NormalKind>(kind))) {
          means[static_cast<std::size_t>(month.month - 1)][kind].Add(*figure);
          used = true;
        }
      }
      if (!used) continue;
      if (!normals.first_year || y < *normals.first_year) normals.first_year = y;
      if (!normals.last_year || y > *normals.last_year) normals.last_year = y;
    }
  });
  for (std::size_t m = 0; m < 12; ++m) {
    for (std::size_t kind = 0; kind < kNormalKinds; ++kind) {
      const auto mean = means[m][kind].Value();
      if (mean) normals.months[m][kind] = ExactFigure{Billionths9(*mean), 1};
    }
  }
  return normals;
}

std::optional<ExactFigure> DayDeparture(const std::optional<ExactFigure>& day_mean, int month,
                                        const Normals& normals) {
  const auto normal = normals.Of(month, NormalKind::kMean);
  if (!day_mean || !normal) return std::nullopt;
  return Difference(*day_mean, *normal);
}

}  // namespace nimbrel
