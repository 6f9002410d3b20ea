/*
 * Keeps imported days in a packed form and finds them by date through a hash table of 32-bit
 * slots. Add and Merge pack their argument, ask Find for the entry of its date, and then fill that
 * entry or compare with it; Find appends an entry when the date is new. Slots refer to days by
 * index and derive from their keys, so a change of keys or of the slot count has to be followed by
 * Rebuild. InOrder sorts indices and leaves the days where they are, which keeps the slots good.
 */
#include "station_data/day_table.h"

#include <algorithm>
#include <limits>

namespace nimbrel {

namespace {

constexpr std::int8_t kNone = -1;
constexpr std::uint8_t kTrace = 1;
constexpr std::uint8_t kSnowKnown = 2;
constexpr std::uint8_t kSnow = 4;
constexpr std::uint8_t kReadingFlags = kTrace | kSnowKnown | kSnow;
constexpr std::uint8_t kRepeated = 8;  // given twice alike
// A power of two, because SlotOf and TagOf use `slots - 1` as a mask; Find grows the table by
// doubling, which keeps it one.
constexpr std::size_t kFirstSlots = 1024;

// Dates are dense; a multiplicative hash spreads neighbours apart.
std::uint64_t HashOf(std::int32_t key) {
  return static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15u;
}

std::size_t SlotOf(std::int32_t key, std::size_t slots) {
  return static_cast<std::size_t>(HashOf(key) >> 20) & (slots - 1);
}

// The bits of the hash a slot keeps above the index, apart from those that
// chose the slot.
std::uint32_t TagOf(std::int32_t key, std::size_t slots) {
  // With 1024 slots, the slot comes from hash bits 20 to 29 and the tag is hash bits 42 to 63,
  // leaving the low ten bits for the index. The split moves with the slot count, so tags made for
  // one count mean nothing for another.
  return static_cast<std::uint32_t>(HashOf(key) >> 32) & ~static_cast<std::uint32_t>(slots - 1);
}

std::int32_t Swapped(std::int32_t key) {
  const CalendarDate date = CalendarDate::FromKey(key);
  return CalendarDate{date.year, date.day, date.month}.Key();
}

}  // namespace

std::optional<DayTable::PackedDay> DayTable::Pack(const StationDay& day) {
  PackedDay packed;
  packed.key = day.date.Key();
  packed.scales.fill(kNone);
  for (std::size_t i = 0; i < kStationReadingCount; ++i) {
    const auto& reading = day.readings[i];
    if (!reading) continue;
    // Checked before narrowing: one reading of, say, 2147483648 units refuses the whole day, and
    // the callers then leave the table untouched.
    if (reading->units() < std::numeric_limits<std::int32_t>::min() ||
        reading->units() > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    packed.units[i] = static_cast<std::int32_t>(reading->units());
    packed.scales[i] = static_cast<std::int8_t>(reading->scale());
  }
  if (day.trace) packed.flags |= kTrace;
  // Three states need two bits: unknown snow sets neither, a day without snow sets kSnowKnown, and
  // a day with snow sets both.
  if (day.snow) packed.flags |= static_cast<std::uint8_t>(kSnowKnown | (*day.snow ? kSnow : 0));
  return packed;
}

// An entry that Find appended and nothing filled has no reading, and InOrder leaves it out by this
// test.
bool DayTable::HasReading(const PackedDay& day) {
  return (day.flags & kSnowKnown) != 0 ||
         std::any_of(day.scales.begin(), day.scales.end(),
                     [](std::int8_t scale) { return scale != kNone; });
}

bool DayTable::SameReadings(const PackedDay& a, const PackedDay& b) {
  for (std::size_t i = 0; i < kStationReadingCount; ++i) {
    // Scale and units must both match: 15 at scale 1 and 150 at scale 2 are other readings, though
    // equal in value. Units count for nothing where there is no reading.
    if (a.scales[i] != b.scales[i] || (a.scales[i] != kNone && a.units[i] != b.units[i])) {
      return false;
    }
  }
  // kRepeated is masked out, or a third identical day would differ from the held one.
  return (a.flags & kReadingFlags) == (b.flags & kReadingFlags);
}

DayOutcome DayTable::GivenTwice(PackedDay& day) {
  // Counts dates, not repeats: a date given three times alike adds one.
  if ((day.flags & kRepeated) == 0) ++given_twice_;
  day.flags |= kRepeated;
  return DayOutcome::kGivenTwice;
}

StationDay DayTable::Unpack(const PackedDay& packed) {
  StationDay day;
  day.date = CalendarDate::FromKey(packed.key);
  for (std::size_t i = 0; i < kStationReadingCount; ++i) {
    if (packed.scales[i] != kNone)
      day.readings[i] = ExactDecimal(packed.units[i], packed.scales[i]);
  }
  day.trace = (packed.flags & kTrace) != 0;
  if ((packed.flags & kSnowKnown) != 0) day.snow = (packed.flags & kSnow) != 0;
  return day;
}

void DayTable::Place(std::uint32_t place) {
  const std::int32_t key = days_[place].key;
  std::size_t at = SlotOf(key, slots_.size());
  while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
  slots_[at] = TagOf(key, slots_.size()) | (place + 1);
}

void DayTable::Rebuild(std::size_t count) {
  slots_.assign(count, 0);
  for (std::size_t i = 0; i < days_.size(); ++i) Place(static_cast<std::uint32_t>(i));
}

DayTable::PackedDay& DayTable::Find(std::int32_t key, bool& found) {
  // Counts the day that may be added, so the table stays at most half full: a probe then meets an
  // empty slot, and index + 1 fits the low bits. Once 512 days fill 1024 slots to the half, the
  // next call doubles them. This comes before the mask, tag and slot below, which depend on the
  // size.
  if (2 * (days_.size() + 1) > slots_.size()) Rebuild(std::max(kFirstSlots, slots_.size() * 2));
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t index_bits = static_cast<std::uint32_t>(mask);
  const std::uint32_t tag = TagOf(key, slots_.size());
  std::size_t slot = SlotOf(key, slots_.size());
  found = true;
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if ((slots_[slot] & ~index_bits) != tag) continue;
    PackedDay& day = days_[(slots_[slot] & index_bits) - 1];
    // Different dates can share a tag, so the key decides.
    if (day.key == key) return day;
  }
  found = false;
  PackedDay& added = days_.emplace_back();
  added.key = key;
  added.scales.fill(kNone);
  // The size after appending is the new day's index plus one, the form that Place writes too.
  slots_[slot] = tag | static_cast<std::uint32_t>(days_.size());
  return added;
}

DayOutcome DayTable::Add(const StationDay& day, std::uint32_t row) {
  auto packed = Pack(day);
  if (!packed) return DayOutcome::kUnkept;
  bool found = false;
  PackedDay& held = Find(packed->key, found);
  if (!found) {
    held = *packed;
    // Set after the copy, since Pack leaves the row at 0.
    held.row = row;
    return DayOutcome::kNew;
  }
  return SameReadings(held, *packed) ? GivenTwice(held) : DayOutcome::kOtherReadings;
}

DayOutcome DayTable::Merge(const StationDay& part) {
  const auto packed = Pack(part);
  if (!packed) return DayOutcome::kUnkept;
  bool found = false;
  PackedDay& held = Find(packed->key, found);
  bool twice = false;
  for (std::size_t i = 0; i < kStationReadingCount; ++i) {
    if (packed->scales[i] == kNone) continue;
    // A trace belongs to the precipitation, so it is compared and stored with that reading alone.
    const std::uint8_t trace = i == kPrecipReading ? packed->flags & kTrace : 0;
    if (held.scales[i] != kNone) {
      if (held.units[i] != packed->units[i] || held.scales[i] != packed->scales[i] ||
          (i == kPrecipReading && (held.flags & kTrace) != trace)) {
        return DayOutcome::kOtherReadings;
      }
      twice = true;
      continue;
    }
    held.units[i] = packed->units[i];
    held.scales[i] = packed->scales[i];
    held.flags |= trace;
  }
  if ((packed->flags & kSnowKnown) != 0) {
    const std::uint8_t snow = packed->flags & (kSnowKnown | kSnow);
    if ((held.flags & kSnowKnown) != 0) {
      if ((held.flags & (kSnowKnown | kSnow)) != snow) return DayOutcome::kOtherReadings;
      twice = true;
    }
    held.flags |= snow;
  }
  // One repeated reading makes the whole part given twice, even if its other readings were new.
  return twice ? GivenTwice(held) : DayOutcome::kNew;
}

std::uint32_t DayTable::FirstRow(const CalendarDate& date) {
  bool found = false;
  return Find(date.Key(), found).row;
}

void DayTable::SwapMonthsAndDays() {
  // The new keys hash to other slots, so lookups fail until Rebuild has run; the number of days is
  // unchanged, and so is the slot count.
  days_.Each([](PackedDay& day) { day.key = Swapped(day.key); });
  Rebuild(slots_.size());
}

std::vector<std::uint32_t> DayTable::InOrder() const {
  std::vector<std::uint32_t> order;
  order.reserve(days_.size());
  for (std::uint32_t i = 0; i < days_.size(); ++i) {
    if (HasReading(days_[i])) order.push_back(i);
  }
  // Most files give their days in order already.
  const auto earlier = [&](std::uint32_t a, std::uint32_t b) {
    return days_[a].key < days_[b].key;
  };
  if (!std::is_sorted(order.begin(), order.end(), earlier)) {
    std::sort(order.begin(), order.end(), earlier);
  }
  return order;
}

}  // namespace nimbrel
