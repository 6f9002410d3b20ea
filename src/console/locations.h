// Where the console reports its own failures, each with the location number
// the error screen shows for it. Every subsystem keeps its own list; no two
// numbers are the same.
#pragma once

namespace nimbrel::location {

inline constexpr int kLineTooLong = 100;  // a typed line longer than the line buffer

inline constexpr int kConsoleLocations[] = {
    kLineTooLong,
};

}  // namespace nimbrel::location
