#include "figures/diary_days.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace nimbrel {
namespace {

// Every year a date may have: four digits.
constexpr int kYears = 10'000;

// The sizes of the rooms, each about 1.4 times the last.
constexpr auto kRoomSizes = std::to_array<std::size_t>({1, 2, 3, 4, 6, 8, 11, 16, 23, 31});
constexpr std::size_t kPieceDays = 32 * 1024;

// Whether a full room of `days` days is one of those sizes: a bit for each.
constexpr std::uint32_t kRoomSizeBits = [] {
  std::uint32_t bits = 0;
  for (const std::size_t size : kRoomSizes) bits |= 1u << size;
  return bits;
}();

bool IsRoomSize(std::size_t days) {
  return (kRoomSizeBits >> days) & 1u;
}

// For each number of days, the smallest of the sizes that holds them.
constexpr auto kSizeIndex = [] {
  std::array<std::uint8_t, kRoomSizes.back() + 1> index{};
  for (std::size_t days = 0; days < index.size(); ++days) {
    while (kRoomSizes[index[days]] < days) ++index[days];
  }
  return index;
}();

std::size_t SizeIndex(std::size_t room) {
  return kSizeIndex[room];
}

}  // namespace

template <typename Day>
std::size_t RoomsOf<Day>::RoomFor(std::size_t days) {
  return kRoomSizes[SizeIndex(days)];
}

template <typename Day>
Day* RoomsOf<Day>::Take(std::size_t room) {
  Day*& given = given_back_[SizeIndex(room)];
  if (given != nullptr) {
    Day* const days = given;
    std::memcpy(&given, days, sizeof given);
    return days;
  }
  if (pieces_.empty() || used_ + room > kPieceDays) {
    pieces_.push_back(std::make_unique_for_overwrite<Day[]>(kPieceDays));
    used_ = 0;
  }
  used_ += room;
  return pieces_.back().get() + used_ - room;
}

template <typename Day>
bool RoomsOf<Day>::Grow(Day* days, std::size_t room, std::size_t larger) {
  if (pieces_.empty() || days + room != pieces_.back().get() + used_) return false;
  if (used_ + larger - room > kPieceDays) return false;
  used_ += larger - room;
  return true;
}

// A room given back holds the one given back before it.
template <typename Day>
void RoomsOf<Day>::Give(Day* days, std::size_t room) {
  static_assert(sizeof(Day) >= sizeof(Day*));
  Day*& given = given_back_[SizeIndex(room)];
  std::memcpy(static_cast<void*>(days), &given, sizeof given);
  given = days;
}

template class RoomsOf<SmallDay>;
template class RoomsOf<PackedDay>;

// The place of the day of `bit` among `days`, made when the month does not
// hold it yet. Days mostly come in the order of the month, each after all
// held, into a room with space: that way is short and stays inline.
template <typename Day>
Day& MonthDays::Place(Day*& days, std::uint32_t bit, RoomsOf<Day>& rooms) {
  const auto count = DaysIn(present_);
  if (present_ < bit && count != 0 && !IsRoomSize(count)) {
    present_ |= bit;
    return days[count];
  }
  return Make(days, bit, rooms);
}

template <typename Day>
Day& MonthDays::Make(Day*& days, std::uint32_t bit, RoomsOf<Day>& rooms) {
  const auto count = DaysIn(present_);
  const auto at = present_ < bit ? count : DaysIn(present_ & (bit - 1));
  if ((present_ & bit) == 0) {
    if (count == 0 || IsRoomSize(count)) {
      const std::size_t room = RoomsOf<Day>::RoomFor(count + 1);
      if (count == 0 || !rooms.Grow(days, count, room)) {
        Day* const moved = rooms.Take(room);
        std::copy(days, days + count, moved);
        if (days != nullptr) rooms.Give(days, count);
        days = moved;
      }
    }
    if (at != count) std::copy_backward(days + at, days + count, days + count + 1);
    present_ |= bit;
  }
  return days[at];
}

// The month's days, all small so far, made wide, in a room of the same size.
void MonthDays::Widen(DayRooms& rooms) {
  const auto count = DaysIn(present_);
  if (count == 0) return;
  const std::size_t room = RoomsOf<PackedDay>::RoomFor(count);
  wide_ = rooms.wide.Take(room);
  for (std::size_t i = 0; i < count; ++i) wide_[i] = PackedDay::Of(small_[i].Unpacked(false));
  rooms.small.Give(small_, room);
  small_ = nullptr;
}

void MonthDays::Put(int day, const DayFigures& figures, DayRooms& rooms) {
  const std::uint32_t bit = 1u << day;
  snow_ = figures.snow ? snow_ | bit : snow_ & ~bit;
  SmallDay small;
  if (wide_ == nullptr && SmallDay::Pack(figures, small)) {
    Place(small_, bit, rooms.small) = small;
    return;
  }
  if (wide_ == nullptr) Widen(rooms);
  Place(wide_, bit, rooms.wide) = PackedDay::Of(figures);
}

DiaryDays::DiaryDays(std::optional<int> year, std::optional<int> month)
    : year_(year),
      month_(month),
      first_year_(year.value_or(0)),
      years_(static_cast<std::size_t>(year ? 1 : kYears)) {}

bool DiaryDays::Add(const RecordTexts& record) {
  ++records_;
  // Read in place, field by field: the date copied whole out of an
  // optional would be loaded in wider pieces than it was stored in, a
  // stall for every record.
  CalendarDate date;
  if (!ReadDate(record, date)) {
    ++unread_;
    return false;
  }
  Put(date, ReadFigures(record));
  return true;
}

void DiaryDays::Put(const CalendarDate& date, const DayFigures& figures) {
  if ((year_ && date.year != *year_) || (month_ && date.month != *month_)) return;
  std::unique_ptr<YearDays>& year = years_[static_cast<std::size_t>(date.year - first_year_)];
  if (!year) year = std::make_unique<YearDays>();
  (*year)[static_cast<std::size_t>(date.month - 1)].Put(date.day, figures, rooms_);
}

}  // namespace nimbrel
