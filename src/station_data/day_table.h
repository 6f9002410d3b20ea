// The days of an import by date, each as the file gave it, a date given
// twice told apart by whether its readings are the same, kept small: memory grows with the number
// of distinct dates, about 50 bytes each, however long the file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "station_data/station_day.h"

namespace nimbrel {

// What adding a day, or part of one, found for its date.
enum class DayOutcome {
  kNew,            // readings the table did not hold for the date
  kGivenTwice,     // the same readings again
  kOtherReadings,  // other readings for readings it holds
  kUnkept,         // a reading holds more digits than the table keeps (nine)
};

class DayTable {
 public:
  // A whole day read from record `row`. A date the table holds is given
  // twice: the day stays as it was, and with other readings the outcome
  // says so; the earlier record is then FirstRow().
  DayOutcome Add(const StationDay& day, std::uint32_t row);
  // Part of a day: the readings and the snow it has join those of its
  // date. A reading the date already has is given twice.
  DayOutcome Merge(const StationDay& part);
  // Reads every date's month as its day and its day as its month.
  void SwapMonthsAndDays();

  std::size_t size() const { return days_.size(); }
  // The places of the days in calendar order, each a day that has a reading.
  std::vector<std::uint32_t> InOrder() const;
  StationDay At(std::uint32_t place) const { return Unpack(days_[place]); }
  CalendarDate DateAt(std::uint32_t place) const { return CalendarDate::FromKey(days_[place].key); }
  // The record that first gave `date`, by Add.
  std::uint32_t FirstRow(const CalendarDate& date);
  // The dates given twice with the same readings.
  std::size_t given_twice() const { return given_twice_; }

 private:
  struct PackedDay {
    std::int32_t key = 0;
    std::array<std::int32_t, kStationReadingCount> units{};
    std::array<std::int8_t, kStationReadingCount> scales{};  // kNone: no reading
    std::uint8_t flags = 0;
    std::uint32_t row = 0;  // the record that first gave it
  };

  PackedDay& Find(std::int32_t key, bool& found);
  // The slots made anew, `count` of them, each day put in the first empty
  // slot from its date's.
  void Rebuild(std::size_t count);
  void Place(std::uint32_t place);
  static std::optional<PackedDay> Pack(const StationDay& day);
  static StationDay Unpack(const PackedDay& packed);
  static bool SameReadings(const PackedDay& a, const PackedDay& b);
  static bool HasReading(const PackedDay& day);
  // Notes `day` as given twice, and counts it the first time.
  DayOutcome GivenTwice(PackedDay& day);

  // The days in the order added, in pieces of a fixed size: none moves as
  // more come, and finding one is a shift and a mask.
  class Pieces {
   public:
    std::size_t size() const { return size_; }
    PackedDay& operator[](std::size_t i) { return pieces_[i >> kShift][i & kMask]; }
    const PackedDay& operator[](std::size_t i) const { return pieces_[i >> kShift][i & kMask]; }
    PackedDay& emplace_back() {
      if ((size_ & kMask) == 0) pieces_.push_back(std::make_unique<PackedDay[]>(kMask + 1));
      return (*this)[size_++];
    }
    template <typename Visit>
    void Each(Visit&& visit) {
      for (std::size_t i = 0; i < size_; ++i) visit((*this)[i]);
    }

   private:
    static constexpr std::size_t kShift = 12;
    static constexpr std::size_t kMask = (std::size_t{1} << kShift) - 1;
    std::vector<std::unique_ptr<PackedDay[]>> pieces_;
    std::size_t size_ = 0;
  };

  Pieces days_;
  // Open addressing: 1 + the day's index (0 empty) in the low bits, which
  // hold any index of a table at most half full; in the high bits, bits of
  // the date's hash, so that a probe passes most other dates without
  // reading their days.
  std::vector<std::uint32_t> slots_;
  std::size_t given_twice_ = 0;
};

}  // namespace nimbrel
