// In-process cost of reading the diary: every record of a generated file of
// 100,000 days through the current record, as a search that finds nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "bench/diary_file.h"
#include "console/fault_sink.h"
#include "console/line_conversion.h"
#include "diary/listing_line.h"
#include "diary/listing_reader.h"
#include "platform/posix_file_system.h"

namespace nimbrel::bench {
namespace {

constexpr int kDays = 100'000;

// Any fault stops the benchmark: the generated file has none.
class NoFaults final : public FaultSink {
 public:
  void Raise(ErrorCode code, Location location) override {
    throw std::runtime_error("error " + std::to_string(code.number) + " at " +
                             std::to_string(location.number));
  }
};

// The program reads "weather.dat" in its current folder: a folder of its
// own for the run, with the generated diary in it.
class DiaryFolder {
 public:
  DiaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "nimbrel-diary-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
    path_ = pattern;
    size_ = WriteDiary(path_, kDays);
    std::filesystem::current_path(path_);
  }
  ~DiaryFolder() { std::filesystem::remove_all(path_); }
  std::uint64_t size() const { return size_; }

 private:
  std::filesystem::path path_;
  std::uint64_t size_ = 0;
};

void BM_SearchThatFindsNothing(benchmark::State& state) {
  static const DiaryFolder folder;
  PosixFileSystem files;
  NoFaults faults;
  DiaryRecord record;
  for (auto _ : state) {
    ListingReader diary(files, faults);
    int matches = 0;
    while (diary.Next(record)) {
      if (SameTextAnyCase(record.month, "13")) ++matches;
    }
    benchmark::DoNotOptimize(matches);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(folder.size()));
  state.counters["days"] = kDays;
}
BENCHMARK(BM_SearchThatFindsNothing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nimbrel::bench
