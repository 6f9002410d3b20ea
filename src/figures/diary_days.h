// The diary's days by date, each as its last record gave it: a day added
// again later corrects the earlier one. Memory grows with the number of
// distinct dates kept, not with the length of the file: a month holds a bit
// for each of its days and the four readings of each day it has.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "figures/day_reading.h"

namespace nimbrel {

// How a day's degree days are counted from its mean: the exact mean, or,
// as the National Weather Service counts them, the mean rounded to a whole
// degree F, a half upward.
enum class DegreeDayRule { kExactMean, kWholeDegreeMean };

// How many days of a month `bits` holds, a bit for each. The build runs on
// any x86-64, where std::popcount is a call into the library for want of
// the instruction; these few steps stay inline.
inline std::size_t DaysIn(std::uint32_t bits) {
  bits -= (bits >> 1) & 0x5555'5555u;
  bits = (bits & 0x3333'3333u) + ((bits >> 2) & 0x3333'3333u);
  bits = (bits + (bits >> 4)) & 0x0F0F'0F0Fu;
  return (bits * 0x0101'0101u) >> 24;
}

struct DatedDay {
  CalendarDate date;
  DayFigures figures;
};

// A day's readings as a month keeps them, each a whole number of `kEach`
// billionths in a `Number`; a missing one, or a trace, is a value no
// reading has.
template <typename Number, Billionths kEach>
struct KeptReadings {
  static constexpr Billionths kBillionthsEach = kEach;
  static constexpr Number kNoReading = std::numeric_limits<Number>::min();
  static constexpr Number kTrace = kNoReading + 1;

  // Inline: a day is packed once as it is read and unpacked once as the
  // figures take it in. Of a day whose readings fit.
  static KeptReadings Of(const DayFigures& figures) {
    KeptReadings kept;
    Pack(figures, kept);
    return kept;
  }
  // The day into `kept`; false when a reading is not a whole number of
  // the unit or not within the number.
  static bool Pack(const DayFigures& figures, KeptReadings& kept) {
    // Every reading is packed, whether or not an earlier one fits.
    const bool high = Pack(figures.high, kept.high);
    const bool low = Pack(figures.low, kept.low);
    const bool precip = Pack(figures.precip, kept.precip);
    const bool barometer = Pack(figures.barometer, kept.barometer);
    if (figures.trace) kept.precip = kTrace;
    return high && low && precip && barometer;
  }
  DayFigures Unpacked(bool snow) const {
    DayFigures figures;
    figures.high = Reading(high);
    figures.low = Reading(low);
    figures.trace = precip == kTrace;
    figures.precip = figures.trace ? 0 : Reading(precip);
    figures.barometer = Reading(barometer);
    figures.snow = snow;
    return figures;
  }

  Number high, low, precip, barometer;

 private:
  // The unit is a power of two times an odd number. A multiple of the odd
  // number times its inverse modulo 2^64 is the exact quotient; any other
  // number comes out beyond (2^63 - 1) / kOdd either way, outside every
  // Number. So a reading is divided, and found whole or not, by a test of
  // its low bits, a shift and one multiplication.
  static constexpr int kTwos = std::countr_zero(static_cast<std::uint64_t>(kEach));
  static constexpr std::uint64_t kOdd = static_cast<std::uint64_t>(kEach) >> kTwos;
  static constexpr std::uint64_t kOddInverse = [] {
    std::uint64_t inverse = kOdd;  // right in the lowest three bits
    for (int bits = 3; bits < 64; bits *= 2) inverse *= 2 - kOdd * inverse;
    return inverse;
  }();
  static_assert(kOdd * kOddInverse == 1);
  static_assert(std::numeric_limits<Number>::max() <=
                std::numeric_limits<Billionths>::max() / static_cast<Billionths>(kOdd));

  static bool Pack(const std::optional<Billionths>& reading, Number& packed) {
    if (!reading) {
      packed = kNoReading;
      return true;
    }
    const bool whole_twos = (static_cast<std::uint64_t>(*reading) & ((1u << kTwos) - 1)) == 0;
    const auto units =
        static_cast<Billionths>(static_cast<std::uint64_t>(*reading >> kTwos) * kOddInverse);
    packed = static_cast<Number>(units);
    return whole_twos & (units > kTrace) & (units <= std::numeric_limits<Number>::max());
  }
  static std::optional<Billionths> Reading(Number packed) {
    if (packed == kNoReading) return std::nullopt;
    return Billionths{packed} * kEach;
  }
};

// Every reading there is, as readings stay below a billion units.
using PackedDay = KeptReadings<Billionths, 1>;
// Half the size: thousandths in 32 bits, which hold every reading of three
// decimals or fewer below two million units, as good as every reading a
// diary has.
using SmallDay = KeptReadings<std::int32_t, 1'000'000>;

// Where the months keep their days of one form: rooms of a few sizes
// carved from large pieces, and a room given back is kept for the next
// month that needs one of its size. A month filled day by day moves ten
// times, not thirty (none when its room is the last carved), and no room
// is more than about a third empty.
template <typename Day>
class RoomsOf {
 public:
  static std::size_t RoomFor(std::size_t days);
  Day* Take(std::size_t room);
  void Give(Day* days, std::size_t room);
  // Makes `days`, a room of `room` days, one of `larger` where it stands,
  // when it is the last room carved and its piece has the space: a month
  // given day by day in order then grows without a move.
  bool Grow(Day* days, std::size_t room, std::size_t larger);

 private:
  std::vector<std::unique_ptr<Day[]>> pieces_;
  std::size_t used_ = 0;               // of the last piece
  std::array<Day*, 10> given_back_{};  // by size, each room holding the next
};

struct DayRooms {
  RoomsOf<SmallDay> small;
  RoomsOf<PackedDay> wide;
};

// A month's days as they are kept, in order: a day for each bit of
// `present`, bit d for day d.
template <typename Day>
struct KeptDays {
  const Day* days;
  std::uint32_t present;
  std::uint32_t snow;

  // Each day to `visit(day, kept, snow)`.
  template <typename Visit>
  void Each(Visit&& visit) const {
    const Day* kept = days;
    for (std::uint32_t left = present; left != 0; left &= left - 1) {
      const int day = std::countr_zero(left);
      visit(day, *kept++, ((snow >> day) & 1u) != 0);
    }
  }
};

// The days of one month, in the order of the month: small, until a day
// comes that does not fit so, then all of them wide.
class MonthDays {
 public:
  void Put(int day, const DayFigures& figures, DayRooms& rooms);
  template <typename Visit>
  void Each(int year, int month, Visit&& visit) const {
    Kept([&](const auto& kept) {
      kept.Each([&](int day, const auto& readings, bool snow) {
        visit(DatedDay{{year, month, day}, readings.Unpacked(snow)});
      });
    });
  }
  // The days as they are kept to `visit`, a KeptDays of either form: for
  // a pass over the whole month that needs no day unpacked.
  template <typename Visit>
  void Kept(Visit&& visit) const {
    if (wide_ != nullptr) {
      visit(KeptDays<PackedDay>{wide_, present_, snow_});
    } else {
      visit(KeptDays<SmallDay>{small_, present_, snow_});
    }
  }
  bool empty() const { return present_ == 0; }

 private:
  template <typename Day>
  Day& Place(Day*& days, std::uint32_t bit, RoomsOf<Day>& rooms);
  template <typename Day>
  Day& Make(Day*& days, std::uint32_t bit, RoomsOf<Day>& rooms);
  void Widen(DayRooms& rooms);

  // The month's days in order, in a room of DayRooms: one form or the other.
  SmallDay* small_ = nullptr;
  PackedDay* wide_ = nullptr;
  std::uint32_t present_ = 0;  // bit d for day d
  std::uint32_t snow_ = 0;
};

class DiaryDays {
 public:
  // Only the days of `year`, and of `month` in each year, are kept when
  // they are given.
  explicit DiaryDays(std::optional<int> year = std::nullopt,
                     std::optional<int> month = std::nullopt);
  // Takes one record in file order; false when its date does not read.
  bool Add(const RecordTexts& record);
  // Takes the day of one record read whole, in file order.
  void Add(const DatedDay& day) {
    ++records_;
    Put(day.date, day.figures);
  }
  // Each month kept that holds a day, in calendar order, to
  // `visit(year, month, days)`.
  template <typename Visit>
  void EachMonth(Visit&& visit) const {
    for (std::size_t i = 0; i < years_.size(); ++i) {
      if (!years_[i]) continue;
      for (std::size_t month = 0; month < 12; ++month) {
        const MonthDays& days = (*years_[i])[month];
        if (!days.empty())
          visit(first_year_ + static_cast<int>(i), static_cast<int>(month) + 1, days);
      }
    }
  }
  // Each day kept, in calendar order, to `visit`.
  template <typename Visit>
  void InOrder(Visit&& visit) const {
    EachMonth([&](int year, int month, const MonthDays& days) { days.Each(year, month, visit); });
  }
  // Each day kept of `year` alone, in calendar order, to `visit`.
  template <typename Visit>
  void InYear(int year, Visit&& visit) const {
    if (year < first_year_) return;
    const auto i = static_cast<std::size_t>(year - first_year_);
    if (i >= years_.size() || !years_[i]) return;
    for (std::size_t month = 0; month < 12; ++month) {
      (*years_[i])[month].Each(year, static_cast<int>(month) + 1, visit);
    }
  }
  // Whether no day is kept.
  bool empty() const {
    return std::all_of(years_.begin(), years_.end(),
                       [](const std::unique_ptr<YearDays>& year) { return !year; });
  }
  std::size_t records() const { return records_; }
  // The one month of each year kept, when one was given.
  std::optional<int> month() const { return month_; }
  // Lets go of every day not of `year`, once the days of every year have
  // served (the normals of the diary's years, say).
  void KeepYear(int year) {
    for (std::size_t i = 0; i < years_.size(); ++i) {
      if (first_year_ + static_cast<int>(i) != year) years_[i].reset();
    }
  }
  // How the figures of these days count degree days.
  DegreeDayRule degree_days() const { return degree_days_; }
  void CountDegreeDays(DegreeDayRule rule) { degree_days_ = rule; }
  std::size_t unread() const { return unread_; }

 private:
  // Keeps the day when it is of the year and month asked for.
  void Put(const CalendarDate& date, const DayFigures& figures);

  std::optional<int> year_;
  std::optional<int> month_;
  DegreeDayRule degree_days_ = DegreeDayRule::kExactMean;
  int first_year_;
  DayRooms rooms_;
  // Each year from first_year_ that holds a day, its months in order.
  using YearDays = std::array<MonthDays, 12>;
  std::vector<std::unique_ptr<YearDays>> years_;
  std::size_t records_ = 0;
  std::size_t unread_ = 0;
};

}  // namespace nimbrel
