// The diary's commands beside the tools a user would pick instead, each
// pair timed by its fastest run, the two taken in turn, on a shared
// machine: the run the rest of the machine disturbed least.
// - `import` of a station's CSV file into an empty diary, beside mawk
//   making the same diary lines of the same rows (a CSV row in, a diary
//   line out), at 10,000, 100,000 and 1,000,000 days; the two outputs
//   are checked to be the same bytes first;
// - `export --format json` beside `export --format csv`, and `summary
//   --format csv` and `export --format csv` beside `wc -l`, on a diary of
//   1,000,000 distinct dates;
// - `site` of a diary of a hundred years (36,525 days) into a new folder,
//   and its rerun after one day is added, beside `summary --format json`
//   of the same diary.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/diary_file.h"
#include "bench/program_figures.h"
#include "bench/timed_run.h"

namespace nimbrel::bench {
namespace {

// Turns enough that on a shared virtual machine some run of each side,
// even of the site's few milliseconds, falls between the disturbances.
constexpr int kTurns = 9;
constexpr int kDistinctDays = 1'000'000;
constexpr int kImportSizes[] = {10'000, 100'000, 1'000'000};
constexpr double kImportTimesMawk = 1.0;
constexpr double kJsonTimesCsv = 1.5;
constexpr double kTimesWc = 15;
constexpr int kCenturyDays = 36'525;
constexpr double kSiteTimesSummary = 10;
constexpr double kSiteRerunTimesSummary = 2;

// What the import stores of a row of WriteDaysCsv: the date's month and
// day without leading zeros, the years 1969 to 2068 in two digits, no
// barometer, dry or wet bulb, and a dry day as the add screen stores one.
constexpr const char* kMawkConversion = R"(BEGIN { FS = "," }
NR > 1 {
  split($1, date, "-")
  year = date[1] + 0
  if (year >= 1969 && year <= 2068) year = sprintf("%02d", year % 100); else year = date[1]
  if ($4 + 0 == 0) { precip = "0.0"; snow = "---" } else { precip = $4; snow = " N" }
  printf "\"%d\",\"%d\",\"%s\",\"-----\",\"moot\",\"moot\",\"%s\",\"%s\",\"%s\",\"%s\"\r\n", date[2], date[3], year, $2, $3, precip, snow
}
)";

// "1,000,000".
std::string WithCommas(int number) {
  std::string digits = std::to_string(number);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fastest time of each of two runs, taken in turn after one of each
// to warm the page cache.
struct Pair {
  double ours_ms;
  double peer_ms;
};

template <typename Ours, typename Peer>
Pair FastestInTurn(Ours ours, Peer peer) {
  ours();
  peer();
  std::vector<double> our_runs, peer_runs;
  for (int turn = 0; turn < kTurns; ++turn) {
    our_runs.push_back(ours());
    peer_runs.push_back(peer());
  }
  return {Fastest(our_runs), Fastest(peer_runs)};
}

void AddPair(const std::string& what, const Pair& pair, const std::string& peer, double limit,
             FigureTable& table) {
  char note[160];
  std::snprintf(note, sizeof note, "%.1f ms, %s %.1f ms; fastest of %d each, in turn", pair.ours_ms,
                peer.c_str(), pair.peer_ms, kTurns);
  table.Add({what, pair.ours_ms / pair.peer_ms, "x", AtMost(limit), note, 2});
}

void AddImportFigures(const Workbench& bench, FigureTable& table) {
  const std::filesystem::path folder = bench.folder / "peers-import";
  std::filesystem::create_directories(folder);
  const std::filesystem::path script = folder / "convert.awk";
  std::ofstream(script) << kMawkConversion;
  const std::filesystem::path diary = folder / "imported.dat";
  const std::filesystem::path converted = folder / "converted.dat";
  for (const int days : kImportSizes) {
    const std::filesystem::path rows = folder / ("days-" + std::to_string(days) + ".csv");
    WriteDaysCsv(rows, days, days);
    const auto import = [&] {
      std::filesystem::remove(diary);
      return TimedRun({bench.binary.string(), "import", rows.string(), "--file", diary.string()},
                      kNowhere)
          .ms;
    };
    const auto mawk = [&] {
      return TimedRun({"mawk", "-f", script.string(), rows.string()}, converted).ms;
    };
    const Pair pair = FastestInTurn(import, mawk);
    if (Bytes(diary) != Bytes(converted)) {
      throw std::runtime_error("mawk's conversion of " + rows.string() +
                               " is not the diary the import stored");
    }
    AddPair("import of " + WithCommas(days) + " days, times mawk making the same lines", pair,
            "mawk", kImportTimesMawk, table);
  }
  std::filesystem::remove_all(folder);
}

void AddReadingFigures(const Workbench& bench, FigureTable& table) {
  const std::filesystem::path folder = bench.folder / "peers-distinct";
  std::filesystem::create_directories(folder);
  WriteDiary(folder, kDistinctDays, YearDigits::kFour);
  const std::string diary = (folder / "weather.dat").string();
  const std::string program = bench.binary.string();
  const auto run = [&](std::vector<std::string> words) {
    return [words] { return TimedRun(words, kNowhere).ms; };
  };
  const auto csv = run({program, "export", "--format", "csv", "--file", diary});
  const auto wc = [&] { return TimedRun({"wc", "-l", diary}).ms; };
  AddPair("export --format json of 1,000,000 distinct dates, times export --format csv",
          FastestInTurn(run({program, "export", "--format", "json", "--file", diary}), csv),
          "the CSV", kJsonTimesCsv, table);
  AddPair("summary --format csv of the same, times wc -l",
          FastestInTurn(run({program, "summary", "--format", "csv", "--file", diary}), wc), "wc -l",
          kTimesWc, table);
  AddPair("export --format csv of the same, times wc -l", FastestInTurn(csv, wc), "wc -l", kTimesWc,
          table);
  std::filesystem::remove_all(folder);
}

// The site of a hundred years' diary, made whole into a new folder, and
// made again after its last day is added, which writes the pages of that
// day only; each beside the summary's JSON of the diary.
void AddSiteFigures(const Workbench& bench, FigureTable& table) {
  const std::filesystem::path folder = bench.folder / "peers-site";
  const std::filesystem::path before = folder / "before", after = folder / "after";
  const std::filesystem::path work = folder / "work", site = folder / "site";
  for (const auto& made : {before, after, work}) std::filesystem::create_directories(made);
  WriteDiary(before, kCenturyDays - 1);
  WriteDiary(after, kCenturyDays);
  const std::string diary = (work / "weather.dat").string();
  const std::string program = bench.binary.string();
  const auto use = [&](const std::filesystem::path& from) {
    std::filesystem::copy_file(from / "weather.dat", diary,
                               std::filesystem::copy_options::overwrite_existing);
  };
  const std::vector<std::string> make_site = {program, "site", "--file", diary, site.string()};
  const auto summary = [&] {
    return TimedRun({program, "summary", "--format", "json", "--file", diary}, kNowhere).ms;
  };
  use(after);
  const auto fresh = [&] {
    std::filesystem::remove_all(site);
    return TimedRun(make_site, kNowhere).ms;
  };
  AddPair("site of a 36,525-day diary into a new folder, times summary --format json",
          FastestInTurn(fresh, summary), "the summary", kSiteTimesSummary, table);
  const auto rerun = [&] {
    use(before);
    TimedRun(make_site, kNowhere);
    use(after);
    return TimedRun(make_site, kNowhere).ms;
  };
  AddPair("site again after one day is added, times summary --format json",
          FastestInTurn(rerun, summary), "the summary", kSiteRerunTimesSummary, table);
  std::filesystem::remove_all(folder);
}

}  // namespace

void AddPeerFigures(const Workbench& bench, FigureTable& table) {
  table.Section("The diary's commands beside their peers");
  AddImportFigures(bench, table);
  AddReadingFigures(bench, table);
  AddSiteFigures(bench, table);
}

}  // namespace nimbrel::bench
