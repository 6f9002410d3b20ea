// How soon the program shows its first screen, and how long a whole short
// run takes as a process: the medians of many runs.
#include <algorithm>
#include <vector>

#include "bench/program_figures.h"

namespace nimbrel::bench {
namespace {

constexpr int kRuns = 51;
constexpr double kFirstFrameMs = 5;
constexpr double kWholeRunMs = 15;
// A frame that paints the screen in many places ends its synchronized update.
constexpr std::string_view kEndOfFrame = "\x1b[?2026l";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Figure MedianOf(std::vector<double> times, std::string what, Target target) {
  std::sort(times.begin(), times.end());
  char range[64];
  std::snprintf(range, sizeof range, "median of %zu; %.2f to %.2f ms", times.size(), times.front(),
                times.back());
  return {std::move(what), times[times.size() / 2], "ms", target, range, 2};
}

}  // namespace

void AddStartUpFigures(const Workbench& bench, FigureTable& table) {
  table.Section("Start-up");
  std::vector<double> first_frame;
  std::vector<double> whole_run;
  std::uint64_t peak_kib = 0;
  for (int run = 0; run < kRuns; ++run) {
    PtyProgram program(bench.binary, bench.folder);
    program.Start();
    Expect(program.ReadUntil(kEndOfFrame), "continue...");
    first_frame.push_back(MillisecondsSince(program.started()));
    program.Send(" ");
    Expect(program.ReadUntil(kEndOfFrame), "<Q>uit");
    peak_kib = std::max(peak_kib, program.Counters().peak_kib);
    program.Send("q");
    program.WaitForExit();
    whole_run.push_back(MillisecondsSince(program.started()));
  }
  table.Add(
      MedianOf(first_frame, "process start to the first complete frame", Under(kFirstFrameMs)));
  table.Add(MedianOf(whole_run, "whole run: start, any key, Q, until reaped", Under(kWholeRunMs)));
  table.Add({"peak memory of such a run", peak_kib / 1024.0, "MiB", std::nullopt, "VmHWM", 2});
}

}  // namespace nimbrel::bench
