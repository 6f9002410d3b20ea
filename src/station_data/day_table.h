// The days of an import by date, each as the file's last word on it gave
// it, kept small: memory grows with the number of distinct dates, about 50
// bytes each, however long the file.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "station_data/station_day.h"

namespace nimbrel {

class DayTable {
 public:
  // A whole day, replacing what the table held for its date. False when a
  // reading holds more digits than the table keeps (nine).
  bool Replace(const StationDay& day);
  // Part of a day: the readings and the snow it has replace those of its
  // date, the rest stay.
  bool Merge(const StationDay& part);
  // Reads every date's month as its day and its day as its month.
  void SwapMonthsAndDays();

  std::size_t size() const { return days_.size(); }
  // The places of the days in calendar order, each a day that has a reading.
  std::vector<std::uint32_t> InOrder() const;
  StationDay At(std::uint32_t place) const { return Unpack(days_[place]); }

 private:
  struct PackedDay {
    std::int32_t key = 0;
    std::array<std::int32_t, kStationReadingCount> units{};
    std::array<std::int8_t, kStationReadingCount> scales{};  // kNone: no reading
    std::uint8_t flags = 0;
  };

  PackedDay& Find(std::int32_t key);
  void Grow();
  static bool Pack(const StationDay& day, PackedDay& packed, bool merge);
  static StationDay Unpack(const PackedDay& packed);

  std::deque<PackedDay> days_;
  std::vector<std::uint32_t> slots_;  // open addressing: 1 + the day's index, 0 empty
};

}  // namespace nimbrel
