// The diary's commands on a generated "weather.dat" of a million days:
// `summary` and `export --format csv` timed beside grep counting a fixed
// string in the same file, and the peak memory of `summary` over a million
// days beside a hundred thousand. The generated diary's two-digit years
// come round every hundred years, so both files hold the same dates: a
// summary that kept the file, not the dates, would need ten times more.
// A third diary of a million days with four-digit years holds a million
// distinct dates: there `summary` is timed beside grep again, and its
// memory counted per date beyond that of a diary of a hundred days.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/diary_file.h"
#include "bench/program_figures.h"

extern char** environ;

namespace nimbrel::bench {
namespace {

constexpr int kLongDiaryDays = 1'000'000;
constexpr int kShortDiaryDays = 100'000;
constexpr int kTinyDiaryDays = 100;
constexpr int kTimedRuns = 5;
constexpr double kSummaryTimesGrep = 4;
constexpr double kExportTimesGrep = 8;
// What the kernel's count of a process's peak memory wanders between runs;
// a summary that held the file would add tens of megabytes.
constexpr double kPeakNoiseKiB = 512;
// What a summary may hold for each distinct date, beyond the fixed memory
// of any run (the program, its buffers, the table of months).
constexpr double kBytesPerDate = 64;
constexpr double kFixedMiB = 8;

using std::chrono::duration;

struct Finished {
  double ms;
  long peak_kib;  // the process's VmHWM as it ended
};

// Runs `words` to its end, its standard output into a pipe that is read
// (grep stops at the first match when it writes to /dev/null) or into
// /dev/null.
Finished RunToEnd(std::vector<std::string> words, bool output_to_null) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output_to_null) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  }
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  char buffer[4096];
  while (read(pipe_ends[0], buffer, sizeof buffer) > 0) {
  }
  close(pipe_ends[0]);
  if (failed != 0) throw std::runtime_error("cannot start " + words[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double elapsed = duration<double, std::milli>(Clock::now() - start).count();
  // grep -c ends with 1 when it counted nothing; more is trouble, as it is
  // for the program.
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    const std::string how = WIFEXITED(status)
                                ? "ended with status " + std::to_string(WEXITSTATUS(status))
                                : "died of signal " + std::to_string(WTERMSIG(status));
    throw std::runtime_error(words[0] + " " + words[1] + " " + how);
  }
  return {elapsed, usage.ru_maxrss};
}

// The median time of `words` run over and over, beside grep's on `diary`.
struct Timing {
  double ms;
  double grep_ms;
};

Timing TimeBesideGrep(const std::vector<std::string>& words, const std::string& diary) {
  const std::vector<std::string> grep = {"grep", "-c", "-F", "\"13\"", diary};
  RunToEnd(grep, false);  // both start from a file in the page cache
  RunToEnd(words, true);
  std::vector<double> runs, greps;
  for (int run = 0; run < kTimedRuns; ++run) {
    runs.push_back(RunToEnd(words, true).ms);
    greps.push_back(RunToEnd(grep, false).ms);
  }
  return {Median(runs), Median(greps)};
}

void AddTimeFigure(const std::string& what, const Timing& timing, double limit,
                   FigureTable& table) {
  char note[128];
  std::snprintf(note, sizeof note, "%.1f ms, grep -c -F '\"13\"' %.1f ms; medians of %d", timing.ms,
                timing.grep_ms, kTimedRuns);
  table.Add({what, timing.ms / timing.grep_ms, "x", AtMost(limit), note, 2});
}

// A generated diary of `days` in a folder of its own under the bench's.
std::string DiaryIn(const Workbench& bench, const std::string& name, int days,
                    YearDigits digits = YearDigits::kTwo) {
  const std::filesystem::path folder = bench.folder / name;
  std::filesystem::create_directories(folder);
  WriteDiary(folder, days, digits);
  return (folder / "weather.dat").string();
}

// How two peaks were measured, for a figure's note.
std::string PeakNote(double peak_kib, double other_kib) {
  return "VmHWM " + std::to_string(static_cast<long>(peak_kib)) + " and " +
         std::to_string(static_cast<long>(other_kib)) + " KiB; medians of " +
         std::to_string(kTimedRuns);
}

// The median peak memory (VmHWM, KiB) of `words` over kTimedRuns runs.
double MedianPeak(const std::vector<std::string>& words) {
  std::vector<double> peaks;
  for (int run = 0; run < kTimedRuns; ++run) {
    peaks.push_back(static_cast<double>(RunToEnd(words, true).peak_kib));
  }
  return Median(peaks);
}

void AddDistinctDateFigures(const Workbench& bench, FigureTable& table) {
  const std::string distinct =
      DiaryIn(bench, "climate-distinct", kLongDiaryDays, YearDigits::kFour);
  const std::string tiny = DiaryIn(bench, "climate-tiny", kTinyDiaryDays, YearDigits::kFour);
  const std::string program = bench.binary.string();

  AddTimeFigure("summary of 1,000,000 distinct dates, times grep -c",
                TimeBesideGrep({program, "summary", "--file", distinct}, distinct),
                kSummaryTimesGrep, table);
  const double distinct_peak = MedianPeak({program, "summary", "--file", distinct});
  const double tiny_peak = MedianPeak({program, "summary", "--file", tiny});
  const double year_peak = MedianPeak({program, "summary", "--year", "1993", "--file", distinct});
  const double tiny_year_peak = MedianPeak({program, "summary", "--year", "1993", "--file", tiny});
  table.Add({"summary's fixed memory: peak with 100 days", tiny_peak / 1024, "MiB",
             AtMost(kFixedMiB), "VmHWM; median of " + std::to_string(kTimedRuns), 1});
  table.Add({"summary's memory per distinct date, 1,000,000 over 100 days",
             (distinct_peak - tiny_peak) * 1024 / kLongDiaryDays, "bytes", AtMost(kBytesPerDate),
             PeakNote(distinct_peak, tiny_peak), 1});
  table.Add({"summary --year 1993's peak, 1,000,000 dates over 100 days",
             year_peak - tiny_year_peak, "KiB", AtMost(kPeakNoiseKiB),
             PeakNote(year_peak, tiny_year_peak)});
}

}  // namespace

void AddClimateFigures(const Workbench& bench, FigureTable& table) {
  table.Section("The diary's commands");
  const std::string long_diary = DiaryIn(bench, "climate-long", kLongDiaryDays);
  const std::string short_diary = DiaryIn(bench, "climate-short", kShortDiaryDays);
  const std::string program = bench.binary.string();

  AddTimeFigure("summary of 1,000,000 days, times grep -c",
                TimeBesideGrep({program, "summary", "--file", long_diary}, long_diary),
                kSummaryTimesGrep, table);
  AddTimeFigure(
      "export --format csv to /dev/null, times grep -c",
      TimeBesideGrep({program, "export", "--format", "csv", "--file", long_diary}, long_diary),
      kExportTimesGrep, table);

  std::vector<double> long_peaks, short_peaks;
  for (int run = 0; run < kTimedRuns; ++run) {
    long_peaks.push_back(
        static_cast<double>(RunToEnd({program, "summary", "--file", long_diary}, true).peak_kib));
    short_peaks.push_back(
        static_cast<double>(RunToEnd({program, "summary", "--file", short_diary}, true).peak_kib));
  }
  const double long_peak = Median(long_peaks);
  const double short_peak = Median(short_peaks);
  table.Add({"summary's peak, 1,000,000 days over 100,000 (same dates)", long_peak - short_peak,
             "KiB", AtMost(kPeakNoiseKiB), PeakNote(long_peak, short_peak)});
  AddDistinctDateFigures(bench, table);
}

}  // namespace nimbrel::bench
