/*
 * Generates the benchmarks' input: a quoted diary named "weather.dat" and a CSV of days. Both
 * writers step through the calendar one row at a time, sharing the table of month lengths, and
 * throw when the file cannot be opened or its last flush fails. The diary's readings are drawn
 * from a generator with a fixed start, the CSV's are worked out from the row number.
 */
#include "bench/diary_file.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace nimbrel::bench {
namespace {

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A small generator of readings, the same on every machine.
class Readings {
 public:
  int Next(int low, int high) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Both ends are included: Next(20, 99) takes a remainder by 80 and adds 20. The upper bits are
    // used because the lowest bits of such a generator repeat after short cycles.
    return low + static_cast<int>((state_ >> 33) % static_cast<unsigned>(high - low + 1));
  }

 private:
  std::uint64_t state_ = 2026;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::uint64_t WriteDiary(const std::filesystem::path& folder, int days, YearDigits digits) {
  const bool four_digits = digits == YearDigits::kFour;
  const std::filesystem::path path = folder / "weather.dat";
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  Readings readings;
  int month = 1;
  int day = 1;
  int year = four_digits ? 1 : 50;
  char line[128];
  for (int written = 0; written < days; ++written) {
    const int high = readings.Next(20, 99);
    const int low = high - readings.Next(5, 25);
    const int dry = readings.Next(low, high);
    const int precipitation = readings.Next(0, 9);
    const bool freezing = dry < 32;
    std::snprintf(
        line, sizeof line,
        "\"%d\",\"%d\",\"%0*d\",\"%d.%02d\",\"%s\",\"%s\",\"%d\",\"%d\",\"%s\",\"%s\"\r\n", month,
        day, four_digits ? 4 : 2, year, readings.Next(29, 30), readings.Next(0, 99),
        freezing ? "moot" : std::to_string(dry).c_str(),
        freezing ? "moot" : std::to_string(dry - readings.Next(0, 8)).c_str(), high, low,
        precipitation < 6   ? "0.0"
        : precipitation < 8 ? " T"
                            : "0.25",
        precipitation < 6 ? "---"
        : freezing        ? " Y"
                          : " N");
    std::fputs(line, file.get());
    // Two-digit years get no leap day, so their dates come round after exactly 36,500 rows.
    const bool leap_day =
        month == 2 && four_digits && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (++day > kDaysInMonth[month - 1] + (leap_day ? 1 : 0)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        year = four_digits ? year + 1 : (year + 1) % 100;
      }
    }
  }
  // The size is asked for while the file is still open, so buffered bytes must be written first or
  // they would not be counted.
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path.string());
  return std::filesystem::file_size(path);
}

void WriteDaysCsv(const std::filesystem::path& path, int rows, int dates) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::fputs("date,high,low,precip\n", file.get());
  int year = 1000, month = 1, day = 1;
  for (int row = 0; row < rows; ++row) {
    // Starts the dates again after every `dates` rows, which must not be zero. The readings below
    // repeat every 200 rows, so a returning date keeps its readings when `dates` is a multiple of
    // 200, such as 10,000.
    if (row % dates == 0) year = 1000, month = 1, day = 1;
    std::fprintf(file.get(), "%04d-%02d-%02d,%d,%d,0.%02d\n", year, month, day, 50 + row % 40,
                 30 + row % 20, row % 100);
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (++day > kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0)) {
      day = 1;
      if (++month > 12) month = 1, ++year;
    }
  }
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace nimbrel::bench
