#include "station_data/imported_days.h"

#include <algorithm>

namespace nimbrel {

ImportedDays::ImportedDays(std::optional<std::string> station) : chosen_(std::move(station)) {}

bool ImportedDays::FromStation(std::string_view station) {
  if (std::find(stations_.begin(), stations_.end(), station) == stations_.end()) {
    stations_.emplace_back(station);
  }
  return chosen_ ? station == *chosen_ : station == stations_.front();
}

void ImportedDays::Unread(std::size_t row) {
  ++unread_;
  if (named_unread_.size() < kNamedUnread) named_unread_.push_back(row);
}

}  // namespace nimbrel
