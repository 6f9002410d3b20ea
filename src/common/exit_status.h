// How the program ends: the statuses of both the full screen and the commands.
#pragma once

namespace nimbrel {

inline constexpr int kDoneStatus = 0;
// The diary could not be read whole, or an output not written.
inline constexpr int kFileStatus = 1;
// Words the program does not take, or a terminal that cannot show the screen.
inline constexpr int kUsageStatus = 2;
// The reader of the output went away, as `nimbrel export | head` makes it:
// a quiet end, as if by the broken pipe's signal.
inline constexpr int kPipeClosedStatus = 128 + 13;

}  // namespace nimbrel
