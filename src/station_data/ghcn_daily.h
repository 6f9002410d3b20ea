// NOAA's GHCN-Daily ".dly" files: fixed-width lines, each one station's
// month of one element. Columns 1-11 hold the station, 12-15 the year, 16-17
// the month, 18-21 the element, then 31 groups of eight: a five-character
// value and the measurement, quality and source flags. TMAX and TMIN are
// in tenths of a degree Celsius, PRCP in tenths of a millimetre, SNOW in
// millimetres; -9999 is a missing value.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "station_data/station_reader.h"

namespace nimbrel {

// Whether `line` has the shape of a ".dly" line.
bool LooksLikeGhcnDaily(std::string_view line);

// The reader of ".dly" files: each line read on its own. Elements other
// than the four are passed over; a value with a quality flag is left out
// and counted; a measurement flag T on precipitation is a trace. A US
// station (its identifier starting with GHCN's country code "US") read in
// whole degrees F has its temperatures stored so, as they were read.
class GhcnDailyReader : public StationReader {
 public:
  bool ReadLine(std::string_view line, ImportedDays& days,
                std::optional<ImportProblem>& problem) override;
  bool Finish(ImportedDays& days, std::optional<ImportProblem>& problem) override;

 private:
  std::size_t row_ = 0;
  // The line that first gave each element's month, by element and month.
  std::map<std::pair<std::string, int>, std::size_t> first_lines_;
};

std::unique_ptr<StationReader> MakeGhcnDailyReader(const ReaderChoices& choices);

}  // namespace nimbrel
