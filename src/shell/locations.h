// The shell's steps that can fail, each with the location number the error
// screen shows for it. Every subsystem keeps its own list; no two numbers are
// the same.
#pragma once

namespace nimbrel::location {

inline constexpr int kCommandOutOfMemory = 1010;  // a command ran out of memory

inline constexpr int kShellLocations[] = {
    kCommandOutOfMemory,
};

}  // namespace nimbrel::location
