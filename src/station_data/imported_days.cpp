/*
 * Selects the records of one place and keeps the tallies and the first conflict that the import
 * reports.
 */
#include "station_data/imported_days.h"

#include <algorithm>

namespace nimbrel {

ImportedDays::ImportedDays(std::optional<std::string> place) : chosen_(std::move(place)) {}

bool ImportedDays::FromPlace(std::span<const std::string_view> names) {
  if (names.empty()) return true;
  // Noted even when the record is not read, so that SeveralPlaces can tell.
  if (std::find(places_.begin(), places_.end(), names.front()) == places_.end()) {
    places_.emplace_back(names.front());
  }
  if (!chosen_) return names.front() == places_.front();
  const bool chosen = std::find(names.begin(), names.end(), *chosen_) != names.end();
  found_chosen_ |= chosen;
  return chosen;
}

void ImportedDays::Unread(std::size_t row) {
  ++unread_;
  if (named_unread_.size() < kNamedUnread) named_unread_.push_back(row);
}

void ImportedDays::Added(DayOutcome outcome, std::string_view date, std::size_t first_row,
                         std::size_t row) {
  if (outcome == DayOutcome::kUnkept) Unread(row);
  // The first conflict stays; later ones do not replace it. A day given twice alike needs nothing
  // here.
  if (outcome == DayOutcome::kOtherReadings && !twice_given_) {
    twice_given_ = TwiceGiven{std::string(date), first_row, row};
  }
}

}  // namespace nimbrel
