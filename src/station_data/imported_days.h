// What the readers of station data gather from a file: the days by date,
// the station the file is read for, and the count of what was left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diary_file/station_file.h"
#include "station_data/day_table.h"

namespace nimbrel {

class ImportedDays {
 public:
  // Named rows that did not read, at most.
  static constexpr std::size_t kNamedUnread = 5;

  // `station`: the station to read, or none for a file of one station.
  explicit ImportedDays(std::optional<std::string> station = std::nullopt);

  // Whether a record of `station` is read: the chosen station's, or, with
  // none chosen, the first station's (every other one is noted).
  bool FromStation(std::string_view station);
  // The stations of a file that holds more than one and no choice was made.
  bool SeveralStations() const { return stations_.size() > 1 && !chosen_; }
  const std::vector<std::string>& stations() const { return stations_; }

  // What the file says of the station read: the first value it gives for
  // each field.
  void Describe(StationField field, std::string_view value) {
    if (described_[field].empty()) described_[field] = value;
  }
  const Station& described() const { return described_; }

  DayTable& days() { return days_; }
  const DayTable& days() const { return days_; }

  // A value that failed a quality check, left out.
  void DroppedByQuality() { ++dropped_; }
  // A row (or line) `row` that did not read.
  void Unread(std::size_t row);

  std::size_t dropped() const { return dropped_; }
  std::size_t unread() const { return unread_; }
  const std::vector<std::size_t>& named_unread() const { return named_unread_; }

 private:
  DayTable days_;
  Station described_;
  std::optional<std::string> chosen_;
  std::vector<std::string> stations_;
  std::size_t dropped_ = 0;
  std::size_t unread_ = 0;
  std::vector<std::size_t> named_unread_;
};

}  // namespace nimbrel
