// What the readers of station data gather from a file: the days by date,
// the place the file is read for, and the count of what was left out.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diary_file/station_file.h"
#include "station_data/day_table.h"

namespace nimbrel {

// A date that two rows of the file give with other readings.
struct TwiceGiven {
  std::string date;  // as the file writes it
  std::size_t first_row = 0;
  std::size_t second_row = 0;
};

class ImportedDays {
 public:
  // Named rows that did not read, at most.
  static constexpr std::size_t kNamedUnread = 5;

  // `place`: the station or place to read, or none for a file of one.
  explicit ImportedDays(std::optional<std::string> place = std::nullopt);

  // Whether a record of the place `names` is read: a place is known by
  // its first name (a station's identifier, say), and a chosen place by
  // any of them (its identifier or its name). With none chosen, the
  // first place's records are read and every other place is noted.
  bool FromPlace(std::span<const std::string_view> names);
  bool FromStation(std::string_view station) { return FromPlace({&station, 1}); }
  // A file of more than one place for which no choice was made.
  bool SeveralPlaces() const { return places_.size() > 1 && !chosen_; }
  // Whether the chosen place was found; true when none was chosen.
  bool ChosenFound() const { return !chosen_ || found_chosen_ || places_.empty(); }
  const std::vector<std::string>& places() const { return places_; }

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
  // A value given for a day that the calendar does not have.
  void OnNoSuchDay() { ++no_such_day_; }
  // The outcome of adding a day read from `row`: a date given with other
  // readings is kept, the first time, for the refusal of the file.
  void Added(DayOutcome outcome, std::string_view date, std::size_t first_row, std::size_t row);

  std::size_t dropped() const { return dropped_; }
  std::size_t unread() const { return unread_; }
  std::size_t no_such_day() const { return no_such_day_; }
  const std::vector<std::size_t>& named_unread() const { return named_unread_; }
  const std::optional<TwiceGiven>& twice_given() const { return twice_given_; }

 private:
  DayTable days_;
  Station described_;
  std::optional<std::string> chosen_;
  bool found_chosen_ = false;
  std::vector<std::string> places_;
  std::size_t dropped_ = 0;
  std::size_t unread_ = 0;
  std::size_t no_such_day_ = 0;
  std::vector<std::size_t> named_unread_;
  std::optional<TwiceGiven> twice_given_;
};

}  // namespace nimbrel
