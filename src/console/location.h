// A location: the number of a program step that can fail, as the error
// screen shows it. Each subsystem lists its locations once, in its own
// locations.h, as a table of names and numbers (NIMBREL_..._LOCATIONS); the
// constants and the list the tests walk both come from that table.
#pragma once

namespace nimbrel {

// A type of its own, so a location and an error code cannot stand in each
// other's place.
struct Location {
  int number;
  friend constexpr bool operator==(Location, Location) = default;
};

}  // namespace nimbrel

// For a subsystem's table: a constant for a row, and the row in its list.
#define NIMBREL_NAME_LOCATION(name, number) inline constexpr Location name{number};
#define NIMBREL_LIST_LOCATION(name, number) name,
