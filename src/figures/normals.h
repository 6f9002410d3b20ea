// Monthly normals and the departures of a period from them. Normals come
// from the diary's own years (each calendar month the mean of its months'
// means where the WMO 3/5 rule keeps them, and of its totals and degree
// days where no day misses them) or from a station's published normals.
// A year's normal is the mean (for a mean) or the sum (for a total) of the
// normals of the months it holds.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "figures/period_figures.h"

namespace nimbrel {

// The figures that have a normal, in the diary's units (degrees F, inches).
enum class NormalKind : std::size_t { kHighMean, kLowMean, kMean, kPrecipTotal, kHdd, kCdd };
inline constexpr std::size_t kNormalKinds = 6;

struct Normals {
  std::string source;                        // "diary", or the file's name
  std::string station;                       // the station of a file, where it names one
  std::optional<int> first_year, last_year;  // the years the normals are of
  std::array<std::array<std::optional<ExactFigure>, kNormalKinds>, 12> months{};

  std::optional<ExactFigure>& Of(int month, NormalKind kind) {
    return months[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(kind)];
  }
  const std::optional<ExactFigure>& Of(int month, NormalKind kind) const {
    return months[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(kind)];
  }
};

// The normals of the diary's own years, from `first` to `last` where
// they are given; the years are those that gave a month a normal.
Normals DiaryNormals(const DiaryDays& days, std::optional<int> first, std::optional<int> last);

// A figure of a period beside its normal: the normal, the departure, and
// for the precipitation the per cent of normal.
struct NormalColumn {
  std::string_view key;
  Quantity quantity;
  FigureValue (*value)(const PeriodFigures& entry, const std::span<const PeriodFigures> months,
                       const Normals& normals, bool strict);
};

// The normal and departure figures in the order of their JSON keys and CSV
// columns. `months` are the months of a year's entry (the entry itself
// for a month). Under `strict` a departure is left out with the figure it
// is of.
std::span<const NormalColumn> NormalColumns();

// A day's mean against the normal mean of its month.
std::optional<ExactFigure> DayDeparture(const std::optional<ExactFigure>& day_mean, int month,
                                        const Normals& normals);

}  // namespace nimbrel
