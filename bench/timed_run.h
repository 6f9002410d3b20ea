// A program of the benchmarks run to its end, timed, with its peak memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nimbrel::bench {

struct Finished {
  double ms;
  long peak_kib;  // the process's VmHWM as it ended
};

// Where a timed run's standard output goes when it is not read.
inline const std::filesystem::path kNowhere = "/dev/null";

// The status of grep -c when it counted nothing.
inline constexpr int kCountedNothing = 1;

// Runs `words` to its end, its standard output into `output`, or into a
// pipe that is read when `output` is empty (grep stops at the first match
// when it writes to /dev/null). Throws when it ends with a status over
// `most_status`: a run that failed measures nothing.
Finished TimedRun(std::vector<std::string> words, const std::filesystem::path& output = {},
                  int most_status = 0);

}  // namespace nimbrel::bench
