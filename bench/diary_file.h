// A generated weather diary: `days` lines in the diary's file format, one
// day after another from 1 January of '50, with readings that vary the way
// a real diary's do. The same days give the same bytes on every machine.
// Its two-digit years come round every hundred years; with four-digit
// years, from 0001, every day is a date of its own. And days for the
// import to read, as a station's CSV file gives them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace nimbrel::bench {

enum class YearDigits { kTwo, kFour };

// Writes "weather.dat" into `folder`; returns its size in bytes.
std::uint64_t WriteDiary(const std::filesystem::path& folder, int days,
                         YearDigits digits = YearDigits::kTwo);

// Writes a CSV file of `rows` days from 1 January 1000 to `path`, its dates
// coming round after `dates` days (a multiple of 100), in the form `nimbrel
// import` reads: "date,high,low,precip", then a line such as
// "1000-01-01,50,30,0.00". The readings come round every 200 rows, so a
// date given again gives the same readings, as the import asks.
void WriteDaysCsv(const std::filesystem::path& path, int rows, int dates);

}  // namespace nimbrel::bench
