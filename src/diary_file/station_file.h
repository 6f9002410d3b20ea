// The station a diary is of, in a small file beside it: "weather.stn"
// beside "weather.dat". Its entries are lines of two quoted fields, a key
// and its value ("name","Reno, NV"), in the diary's own field format, so it
// reads and edits by hand like the two files. Entries are only ever added:
// the last one of a key gives its value, an empty value clears it, and a
// key the program does not know is passed over and kept.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace nimbrel {

enum class StationField : std::size_t { kName, kId, kLatitude, kLongitude, kElevation };

struct StationFieldForm {
  StationField field;
  std::string_view key;    // in the file, as an option (--name) and in JSON
  std::string_view label;  // as the station command shows it
  // The least and the most a number may be; none for a text.
  std::optional<double> least = std::nullopt;
  std::optional<double> most = std::nullopt;
};

// Every field, in the order they are shown.
std::span<const StationFieldForm> StationFields();

// The fields of an entry: the key and its value.
inline constexpr std::size_t kStationEntryFields = 2;
inline constexpr std::string_view kStationFileExtension = ".stn";

struct Station {
  std::array<std::string, 5> values;  // by StationField; empty when not known

  std::string& operator[](StationField field) { return values[static_cast<std::size_t>(field)]; }
  const std::string& operator[](StationField field) const {
    return values[static_cast<std::size_t>(field)];
  }
  // What a report names the station by: its name, or else its identifier;
  // empty when neither is known.
  std::string Title() const;
};

// The station file of the diary at `diary`: its last extension, if any,
// becomes ".stn". None for standard input, and none for a diary whose own
// name ends in ".stn" (in any case), so that no station entry is ever
// added to the diary itself.
std::optional<std::string> StationFileName(std::string_view diary);

// Why `value` cannot be the field's, without the value: a quote or a
// control character, or a number out of its range (latitude -90 to 90,
// longitude -180 to 180, an elevation in metres). None when it can; an
// empty value always can.
std::optional<std::string> StationValueProblem(StationField field, std::string_view value);

// A position's number: an optional minus, digits, and an optional point
// with digits.
std::optional<double> StationNumber(std::string_view text);

// The line of the entry that sets `field` to `value`.
std::string StationEntry(StationField field, std::string_view value);

// What reading a station file found, and how the reading ended.
struct StationFileRead {
  Station station;
  int read_failure = 0;    // the errno value of a read that failed, or 0
  bool cut_short = false;  // the last entry lacks its value
  bool too_long = false;   // the reading stopped at a field too long
};

StationFileRead ReadStationFile(OpenFile& file);

// What `found` knows that `file` does not yet: the fields to fill.
Station FieldsToFill(const Station& file, const Station& found);
// The entries that set every field `station` knows, in order.
std::string StationEntries(const Station& station);

}  // namespace nimbrel
