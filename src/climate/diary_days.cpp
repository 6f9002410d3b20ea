/*
 * Holds a diary's days compactly and gives them back in date order. A record added has its date
 * read and, when it falls in the year and month asked for, its figures go into that month's sorted
 * run of packed days. A month marks its present days and its snow in two bit masks and borrows
 * room for the run from a pool the months share. A month that outgrows its room moves to a larger
 * one and gives the old one back for reuse.
 */
#include "climate/diary_days.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace nimbrel {
namespace {

// Readings stay below a billion units, so these two values are free.
constexpr Billionths kNoReading = std::numeric_limits<Billionths>::min();
constexpr Billionths kTrace = kNoReading + 1;

// Every year a date may have: four digits.
constexpr int kYears = 10'000;

// The sizes of the rooms, each about 1.4 times the last.
constexpr std::array<std::size_t, 10> kRoomSizes = {1, 2, 3, 4, 6, 8, 11, 16, 23, 31};
constexpr std::size_t kPieceDays = 32 * 1024;

// The first size not below `room`: 5 days give index 4, the room of 6. Above 31 the index would be
// past the table.
std::size_t SizeIndex(std::size_t room) {
  return static_cast<std::size_t>(std::lower_bound(kRoomSizes.begin(), kRoomSizes.end(), room) -
                                  kRoomSizes.begin());
}

Billionths Packed(const std::optional<Billionths>& reading) {
  return reading.value_or(kNoReading);
}

std::optional<Billionths> Unpacked(Billionths reading) {
  if (reading == kNoReading) return std::nullopt;
  return reading;
}

}  // namespace

std::size_t DayRooms::RoomFor(std::size_t days) {
  return kRoomSizes[SizeIndex(days)];
}

PackedDay* DayRooms::Take(std::size_t room) {
  PackedDay*& given = given_back_[SizeIndex(room)];
  if (given != nullptr) {
    PackedDay* const days = given;
    // The room taken holds the link to the next one given back, which becomes the head of this
    // size's list.
    std::memcpy(&given, days, sizeof given);
    return days;
  }
  // Any room fits a new piece, the largest being 31 days; what is left of the old piece stays
  // unused.
  if (pieces_.empty() || used_ + room > kPieceDays) {
    pieces_.push_back(std::make_unique_for_overwrite<PackedDay[]>(kPieceDays));
    used_ = 0;
  }
  used_ += room;
  return pieces_.back().get() + used_ - room;
}

// A room given back holds the one given back before it.
void DayRooms::Give(PackedDay* days, std::size_t room) {
  PackedDay*& given = given_back_[SizeIndex(room)];
  std::memcpy(days, &given, sizeof given);
  given = days;
}

PackedDay MonthDays::Packed(const DayFigures& figures) {
  return {nimbrel::Packed(figures.high), nimbrel::Packed(figures.low),
          figures.trace ? kTrace : nimbrel::Packed(figures.precip),
          nimbrel::Packed(figures.barometer)};
}

DayFigures MonthDays::Unpacked(const PackedDay& day, bool snow) {
  DayFigures figures;
  figures.high = nimbrel::Unpacked(day.high);
  figures.low = nimbrel::Unpacked(day.low);
  figures.trace = day.precip == kTrace;
  figures.precip = figures.trace ? 0 : nimbrel::Unpacked(day.precip);
  figures.barometer = nimbrel::Unpacked(day.barometer);
  figures.snow = snow;
  return figures;
}

void MonthDays::Put(int day, const DayFigures& figures, DayRooms& rooms) {
  const std::uint32_t bit = 1u << day;
  // The days present below this one give its place: with the 3rd and 10th stored, the 7th goes to
  // place 1.
  const auto at = static_cast<std::size_t>(std::popcount(present_ & (bit - 1)));
  snow_ = figures.snow ? snow_ | bit : snow_ & ~bit;
  if ((present_ & bit) == 0) {
    const auto count = static_cast<std::size_t>(std::popcount(present_));
    // The room's size is not stored but follows from the count: 4 days fill a room of 4 and move
    // to one of 6, while 5 days still have a place free there.
    const std::size_t room = count == 0 ? 0 : DayRooms::RoomFor(count);
    if (count == room) {
      PackedDay* const days = rooms.Take(DayRooms::RoomFor(count + 1));
      std::copy(days_, days_ + count, days);
      if (days_ != nullptr) rooms.Give(days_, room);
      days_ = days;
    }
    std::copy_backward(days_ + at, days_ + count, days_ + count + 1);
    present_ |= bit;
  }
  // A date already present has its figures replaced, so the last record added for a day counts.
  days_[at] = Packed(figures);
}

void MonthDays::Each(int year, int month, const std::function<void(const DatedDay&)>& visit) const {
  std::size_t at = 0;
  for (std::uint32_t left = present_; left != 0; left &= left - 1) {
    const int day = std::countr_zero(left);
    visit({{year, month, day}, Unpacked(days_[at++], (snow_ >> day) & 1u)});
  }
}

DiaryDays::DiaryDays(std::optional<int> year, std::optional<int> month)
    : year_(year),
      month_(month),
      first_year_(year.value_or(0)),
      months_(static_cast<std::size_t>(year ? 12 : 12 * kYears)) {}

bool DiaryDays::Add(const StoredRecord& record) {
  ++records_;
  const auto date = ReadDate(record);
  if (!date) {
    ++unread_;
    return false;
  }
  // A day outside the year or month asked for still returns true; false means an unreadable date.
  if ((year_ && date->year != *year_) || (month_ && date->month != *month_)) return true;
  // Without a year asked for, March 2026 is 2026 * 12 + 2 = 24314, which InOrder divides back into
  // year and month.
  const auto index = static_cast<std::size_t>((date->year - first_year_) * 12 + date->month - 1);
  months_[index].Put(date->day, ReadFigures(record), rooms_);
  return true;
}

void DiaryDays::InOrder(const std::function<void(const DatedDay&)>& visit) const {
  for (std::size_t i = 0; i < months_.size(); ++i) {
    if (months_[i].empty()) continue;
    const int year = first_year_ + static_cast<int>(i / 12);
    months_[i].Each(year, static_cast<int>(i % 12) + 1, visit);
  }
}

}  // namespace nimbrel
