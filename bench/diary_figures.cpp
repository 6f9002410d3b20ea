// The diary on a generated "weather.dat" of a million days: a month search
// that matches nothing, timed beside grep counting a fixed string in the
// same file; the program's peak memory with a million days and with a
// hundred thousand; and how much of the file a full listing reads.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/diary_file.h"
#include "bench/program_figures.h"
#include "support/run_to_end.h"

namespace nimbrel::bench {
namespace {

constexpr int kLongDiaryDays = 1'000'000;
constexpr int kShortDiaryDays = 100'000;
constexpr int kTimedSearches = 7;
constexpr double kTimesGrep = 1.2;
constexpr double kPeakMiB = 8;
// One block of the diary reader: more than the kernel's count of peak
// memory wanders between runs, far less than any part of the file.
constexpr double kPeakNoiseKiB = 64;
constexpr int kLinesPerPage = 19;
// A month no day of the diary has.
constexpr std::string_view kMissingMonth = "13";

using std::chrono::duration;

// Milliseconds `grep -c -F` takes to count the lines holding `text` in
// `file`, as a process whose count is read. (Its output goes to a pipe: grep
// stops at the first match when it writes to /dev/null.)
double TimeGrep(const std::filesystem::path& file, std::string_view text) {
  const testing::RunResult run =
      testing::RunToEnd({.words = {"grep", "-c", "-F", std::string(text), file.string()}});
  // grep -c answers 1 when it counted nothing; 2 is trouble.
  if (!run.exit_status || *run.exit_status > 1 || run.standard_output.empty()) {
    throw std::runtime_error("grep failed: " + run.standard_error);
  }
  return duration<double, std::milli>(run.elapsed).count();
}

// The program started in `folder` and gone into the diary's month search.
void OpenMonthSearch(PtyProgram& program) {
  StartAtMainMenu(program);
  program.Send("a");
  program.ReadUntil("number");
  program.Send("2");
  program.ReadUntil("month");
}

// One search for a month that matches nothing: the time from the last
// Enter to the frame that says so, and the program's peak memory (KiB)
// before and after it.
struct Search {
  double ms;
  std::uint64_t peak_before;
  std::uint64_t peak_after;
};

Search SearchForNothing(PtyProgram& program) {
  program.Send(std::string(kMissingMonth) + "\r");
  program.ReadUntil("y/N");
  Search search{0, program.Counters().peak_kib, 0};
  const Clock::time_point start = Clock::now();
  program.Send("\r");
  program.ReadUntil("found", Milliseconds{60000});
  search.ms = duration<double, std::milli>(Clock::now() - start).count();
  search.peak_after = program.Counters().peak_kib;
  program.Send(" ");  // the search screen again
  program.ReadAnswer();
  return search;
}

// The searched month as grep finds it in the file: between double quotes.
std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Searches side by side with grep.
void AddSearchFigures(PtyProgram& program, const std::filesystem::path& diary, FigureTable& table) {
  TimeGrep(diary, Quoted(kMissingMonth));  // both start from a file in the page cache
  SearchForNothing(program);
  std::vector<double> searches;
  std::vector<double> greps;
  std::vector<double> greps_for_nothing;
  for (int run = 0; run < kTimedSearches; ++run) {
    searches.push_back(SearchForNothing(program).ms);
    greps.push_back(TimeGrep(diary, Quoted(kMissingMonth)));
    greps_for_nothing.push_back(TimeGrep(diary, "no such text"));
  }
  char note[128];
  // Run by run in turn; the fastest of each, since both read the same file
  // and the slower runs measure what else the machine was doing.
  std::snprintf(note, sizeof note, "search %.1f ms, grep -c '\"%s\"' %.1f ms; fastest of %d",
                Fastest(searches), std::string(kMissingMonth).c_str(), Fastest(greps),
                kTimedSearches);
  table.Add({"month search that matches nothing, times grep -c", Fastest(searches) / Fastest(greps),
             "x", AtMost(kTimesGrep), note, 2});
  table.Add({"grep -c of a text found nowhere, for comparison", Median(greps_for_nothing), "ms",
             std::nullopt, "", 1});
}

// Lists every day, answering each page's pause by typing ahead; the file
// bytes the program read meanwhile, as a share of the file.
void AddFullListingFigure(PtyProgram& program, std::uint64_t file_size, FigureTable& table) {
  program.Send("q\r");  // back to the diary menu
  program.ReadUntil("number");
  program.Send("4");
  program.ReadUntil("y/N");
  program.KeepOnlyTheLast(4096);
  const ProcessCounters before = program.Counters();
  const Clock::time_point start = Clock::now();
  constexpr int kPauses = kLongDiaryDays / kLinesPerPage;
  const std::string pause_keys(kPauses, ' ');
  program.Send("\r" + pause_keys);
  // Done when the program has read the keys and at least the file, and its
  // output has stopped.
  const std::uint64_t keys = 1 + pause_keys.size();  // read from the terminal
  ProcessCounters after = program.Counters();
  while (!program.ReadAnswer(Milliseconds{500}).empty() ||
         after.bytes_read - before.bytes_read < file_size + keys) {
    if (Clock::now() - start > std::chrono::minutes{5}) {
      throw std::runtime_error("the full listing did not end");
    }
    after = program.Counters();
  }
  const double seconds = duration<double>(Clock::now() - start).count();
  Expect(program.output(), "...");
  const double file_bytes_read = static_cast<double>(after.bytes_read - before.bytes_read - keys);
  char note[96];
  std::snprintf(note, sizeof note, "%d pages in %.1f s", kPauses + 1, seconds);
  table.Add({"full listing: the file read, times over", file_bytes_read / file_size, "x", AtMost(1),
             note, 3});
}

// The first search of a freshly started program. Where memory goes at the
// start varies a little from run to run; what the search adds does not.
Search FirstSearch(const Workbench& bench, const std::filesystem::path& folder) {
  PtyProgram program(bench.binary, folder);
  OpenMonthSearch(program);
  return SearchForNothing(program);
}

}  // namespace

void AddDiaryFigures(const Workbench& bench, FigureTable& table) {
  table.Section("The diary");
  const std::filesystem::path long_folder = bench.folder / "long";
  const std::filesystem::path short_folder = bench.folder / "short";
  std::filesystem::create_directories(long_folder);
  std::filesystem::create_directories(short_folder);
  const std::uint64_t long_size = WriteDiary(long_folder, kLongDiaryDays);
  WriteDiary(short_folder, kShortDiaryDays);
  table.Add({"generated weather.dat, 1,000,000 days", long_size / 1e6, "MB", std::nullopt, "", 1});

  PtyProgram program(bench.binary, long_folder);
  OpenMonthSearch(program);
  AddSearchFigures(program, long_folder / "weather.dat", table);
  const Search long_search = FirstSearch(bench, long_folder);
  const Search short_search = FirstSearch(bench, short_folder);
  table.Add({"peak memory with 1,000,000 days", long_search.peak_after / 1024.0, "MiB",
             Under(kPeakMiB),
             "VmHWM; " + std::to_string(short_search.peak_after) + " KiB with 100,000 days", 2});
  // What a search adds to the peak, in pages as the kernel counts them,
  // varies by a few pages from run to run; a diary held in memory would add
  // megabytes.
  const auto added = [](const Search& search) {
    return static_cast<double>(search.peak_after) - static_cast<double>(search.peak_before);
  };
  table.Add({"peak a search adds, 1,000,000 days over 100,000",
             added(long_search) - added(short_search), "KiB", AtMost(kPeakNoiseKiB),
             "adds " + std::to_string(static_cast<int>(added(long_search))) + " and " +
                 std::to_string(static_cast<int>(added(short_search))) + " KiB"});
  AddFullListingFigure(program, long_size, table);
}

}  // namespace nimbrel::bench
