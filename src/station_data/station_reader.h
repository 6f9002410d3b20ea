// What every reader of a format of station data offers the import: the
// file's lines one by one, the days gathered into an ImportedDays, and why
// a file is not imported.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figure_units.h"
#include "station_data/imported_days.h"

namespace nimbrel {

// The columns a CSV day is read from; a --map names them.
enum CsvField : std::size_t {
  kDateColumn,
  kHighColumn,
  kLowColumn,
  kPrecipColumn,
  kSnowColumn,
  kBarometerColumn,
  kDryBulbColumn,
  kWetBulbColumn,
  kWeatherColumn,
  kStationColumn,
  kCsvFieldCount,
};

using ColumnMaps = std::vector<std::pair<CsvField, std::string>>;

// What a reader is told of the file beside its lines.
struct ReaderChoices {
  Units units = Units::kUs;  // of a CSV file; ".dly" files are metric
  ColumnMaps maps;
};

// Why a file is not imported: refused (a usage error, status 2), or
// holding no row that reads (status 1).
struct ImportProblem {
  std::string text;
  bool refused = true;
};

class StationReader {
 public:
  virtual ~StationReader() = default;

  // The file's next line, with or without its line end, into `days`.
  // False, with the problem, once the file is refused.
  virtual bool ReadLine(std::string_view line, ImportedDays& days,
                        std::optional<ImportProblem>& problem) = 0;
  // After the last line. False, with the problem, when the file is not
  // imported.
  virtual bool Finish(ImportedDays& days, std::optional<ImportProblem>& problem) = 0;
};

}  // namespace nimbrel
