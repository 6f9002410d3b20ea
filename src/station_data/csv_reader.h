// The reader of CSV station data: records that a quoted field may carry
// over line ends, the header row first, which tells the separator (a comma,
// a semicolon or a tab), then a day a row.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "station_data/csv_days.h"
#include "station_data/station_reader.h"

namespace nimbrel {

class CsvReader : public StationReader {
 public:
  explicit CsvReader(ReaderChoices choices) : choices_(std::move(choices)) {}

  bool ReadLine(std::string_view line, ImportedDays& days,
                std::optional<ImportProblem>& problem) override;
  bool Finish(ImportedDays& days, std::optional<ImportProblem>& problem) override;

 private:
  void ReadRecord(std::string_view record, ImportedDays& days,
                  std::optional<ImportProblem>& problem);

  ReaderChoices choices_;
  std::optional<CsvDays> csv_;
  std::string record_;                    // a record whose quoted field goes on past a line end
  std::vector<std::string_view> fields_;  // of the record being read
  std::string unquoted_;                  // the text of its fields that doubled quotes

  char separator_ = ',';  // found from the header row
  std::size_t row_ = 0;
};

std::unique_ptr<StationReader> MakeCsvReader(const ReaderChoices& choices);

}  // namespace nimbrel
