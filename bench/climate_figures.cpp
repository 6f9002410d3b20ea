// The diary's commands on a generated "weather.dat" of a million days:
// `summary` and `export --format csv` timed beside grep counting a fixed
// string in the same file, and the peak memory of `summary` over a million
// days beside a hundred thousand. The generated diary's two-digit years
// come round every hundred years, so both files hold the same dates: a
// summary that kept the file, not the dates, would need ten times more.
// A third diary of a million days with four-digit years holds a million
// distinct dates: there `summary` is timed beside grep again, and its
// memory counted per date beyond that of a diary of a hundred days.
// And `import` into an empty diary is timed beside the export: of an
// export of a million days whose dates come round every hundred years,
// each time with the same readings, as the long diary's do; and of the
// export of the million distinct dates, with its memory for each date.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/diary_file.h"
#include "bench/program_figures.h"
#include "bench/timed_run.h"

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
constexpr double kImportTimesExport = 4;
// A round of the two-digit years: a hundred years of 365 days.
constexpr int kCycleDays = 36'500;
// An import of a million distinct dates stores every one of them, where
// the export of those days only writes them.
constexpr double kDistinctImportTimesExport = 8;
// What an import may keep for each distinct date, and the rows of the two
// files it is measured on: one of a million dates, one of ten thousand.
constexpr double kImportBytesPerDate = 64;
constexpr int kImportRows = 1'000'000;
constexpr int kFewDates = 10'000;

// The median time of `words` run over and over, beside grep's on `diary`.
struct Timing {
  double ms;
  double grep_ms;
};

Timing TimeBesideGrep(const std::vector<std::string>& words, const std::string& diary) {
  const std::vector<std::string> grep = {"grep", "-c", "-F", "\"13\"", diary};
  TimedRun(grep, {}, kCountedNothing);  // both start from a file in the page cache
  TimedRun(words, kNowhere);
  std::vector<double> runs, greps;
  for (int run = 0; run < kTimedRuns; ++run) {
    runs.push_back(TimedRun(words, kNowhere).ms);
    greps.push_back(TimedRun(grep, {}, kCountedNothing).ms);
  }
  return {Median(runs), Median(greps)};
}

// `import` of `file` into a diary that does not exist yet, each time.
Finished ImportIntoNothing(const std::string& program, const std::string& file,
                           const std::filesystem::path& diary) {
  std::filesystem::remove(diary);
  return TimedRun({program, "import", file, "--file", diary.string()}, kNowhere);
}

// How many lines a file holds, read a piece at a time: the peaks measured
// are the children's, and a child starts from the bench's own size.
std::size_t LinesIn(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return static_cast<std::size_t>(
      std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// An export of `rows` days whose dates come round, each time with the same
// readings, as the import accepts: the export of one round of `cycle`'s
// dates, its rows given again and again after the header. Copied through
// the streams' own buffers, so that the bench stays small.
std::filesystem::path RepeatedExport(const std::string& program, const std::string& cycle,
                                     const std::filesystem::path& folder, int rows) {
  const std::filesystem::path once = folder / "export-once.csv";
  TimedRun({program, "export", "--format", "csv", "--file", cycle}, once);
  const auto days = static_cast<int>(LinesIn(once)) - 1;
  std::ifstream in(once, std::ios::binary);
  std::string line;
  std::getline(in, line);
  const std::streampos body = in.tellg();
  const std::filesystem::path repeated = folder / "export-repeated.csv";
  std::ofstream out(repeated, std::ios::binary);
  out << line << '\n';
  for (int round = 0; round < rows / days; ++round) {
    in.seekg(body);
    out << in.rdbuf();
  }
  in.seekg(body);
  for (int row = 0; row < rows % days && std::getline(in, line); ++row) out << line << '\n';
  if (!out.flush()) throw std::runtime_error("cannot write " + repeated.string());
  return repeated;
}

// The median time of importing `file` into an empty diary, beside the
// export's time, and how many lines the diary was left with.
void AddImportTime(const std::string& what, const std::string& program,
                   const std::filesystem::path& file, double export_ms, double limit,
                   FigureTable& table) {
  const std::filesystem::path diary = file.parent_path() / "imported.dat";
  ImportIntoNothing(program, file.string(), diary);
  std::vector<double> runs;
  for (int run = 0; run < kTimedRuns; ++run) {
    runs.push_back(ImportIntoNothing(program, file.string(), diary).ms);
  }
  const double import_ms = Median(runs);
  char note[160];
  std::snprintf(note, sizeof note, "%.1f ms, the export %.1f ms; %zu lines stored; medians of %d",
                import_ms, export_ms, LinesIn(diary), kTimedRuns);
  table.Add({what, import_ms / export_ms, "x", AtMost(limit), note, 2});
  std::filesystem::remove(diary);
}

void AddImportFigures(const std::string& program, const std::filesystem::path& folder,
                      const std::string& source, double export_ms, FigureTable& table) {
  const std::filesystem::path exported = folder / "export.csv";
  TimedRun({program, "export", "--format", "csv", "--file", source}, exported);
  AddImportTime("import of the export of 1,000,000 distinct dates, times export", program, exported,
                export_ms, kDistinctImportTimesExport, table);
  const std::filesystem::path diary = folder / "imported.dat";

  const std::filesystem::path many = folder / "many-dates.csv";
  const std::filesystem::path few = folder / "few-dates.csv";
  WriteDaysCsv(many, kImportRows, kImportRows);
  WriteDaysCsv(few, kImportRows, kFewDates);
  std::vector<double> many_peaks, few_peaks;
  for (int run = 0; run < kTimedRuns; ++run) {
    many_peaks.push_back(
        static_cast<double>(ImportIntoNothing(program, many.string(), diary).peak_kib));
    few_peaks.push_back(
        static_cast<double>(ImportIntoNothing(program, few.string(), diary).peak_kib));
  }
  const double many_peak = Median(many_peaks);
  const double few_peak = Median(few_peaks);
  table.Add({"import's memory per distinct date, 1,000,000 rows",
             (many_peak - few_peak) * 1024 / (kImportRows - kFewDates), "bytes",
             AtMost(kImportBytesPerDate),
             "VmHWM " + std::to_string(static_cast<long>(many_peak)) + " and " +
                 std::to_string(static_cast<long>(few_peak)) + " KiB; medians of " +
                 std::to_string(kTimedRuns),
             1});
  std::filesystem::remove(diary);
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

// The import of an export of 1,000,000 days holding the dates of a
// hundred two-digit years, beside the export of the diary of those days.
void AddRepeatedImportFigure(const std::string& program, double export_ms, const Workbench& bench,
                             FigureTable& table) {
  const std::string cycle = DiaryIn(bench, "climate-cycle", kCycleDays);
  const std::filesystem::path folder = std::filesystem::path(cycle).parent_path();
  AddImportTime("import of an export of 1,000,000 days of 36,500 dates, times export", program,
                RepeatedExport(program, cycle, folder, kLongDiaryDays), export_ms,
                kImportTimesExport, table);
  std::filesystem::remove_all(folder);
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
    peaks.push_back(static_cast<double>(TimedRun(words, kNowhere).peak_kib));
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
  // The import refuses a file that gives a date twice with other readings,
  // as the export of the diary of two-digit years does.
  const Timing export_timing =
      TimeBesideGrep({program, "export", "--format", "csv", "--file", distinct}, distinct);
  AddImportFigures(program, std::filesystem::path(distinct).parent_path(), distinct,
                   export_timing.ms, table);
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
  const Timing export_timing =
      TimeBesideGrep({program, "export", "--format", "csv", "--file", long_diary}, long_diary);
  AddTimeFigure("export --format csv to /dev/null, times grep -c", export_timing, kExportTimesGrep,
                table);
  AddRepeatedImportFigure(program, export_timing.ms, bench, table);
  std::vector<double> long_peaks, short_peaks;
  for (int run = 0; run < kTimedRuns; ++run) {
    long_peaks.push_back(static_cast<double>(
        TimedRun({program, "summary", "--file", long_diary}, kNowhere).peak_kib));
    short_peaks.push_back(static_cast<double>(
        TimedRun({program, "summary", "--file", short_diary}, kNowhere).peak_kib));
  }
  const double long_peak = Median(long_peaks);
  const double short_peak = Median(short_peaks);
  table.Add({"summary's peak, 1,000,000 days over 100,000 (same dates)", long_peak - short_peak,
             "KiB", AtMost(kPeakNoiseKiB), PeakNote(long_peak, short_peak)});
  AddDistinctDateFigures(bench, table);
}

}  // namespace nimbrel::bench
