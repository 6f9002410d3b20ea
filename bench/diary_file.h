// A generated weather diary: `days` lines in the diary's file format, one
// day after another from 1 January of '50, with readings that vary the way
// a real diary's do. The same days give the same bytes on every machine.
// Its two-digit years come round every hundred years; with four-digit
// years, from 0001, every day is a date of its own.
#pragma once

#include <cstdint>
#include <filesystem>

namespace nimbrel::bench {

enum class YearDigits { kTwo, kFour };

// Writes "weather.dat" into `folder`; returns its size in bytes.
std::uint64_t WriteDiary(const std::filesystem::path& folder, int days,
                         YearDigits digits = YearDigits::kTwo);

}  // namespace nimbrel::bench
