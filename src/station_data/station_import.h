// A file of station data taken line by line and made into the diary lines
// it adds: the format found from the first line (or as chosen), the days
// gathered by date by its reader, the dates the diary already holds left out, and each
// day stored by the add screen's own rules. It does no reading or writing
// of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "station_data/import_text.h"
#include "station_data/imported_days.h"
#include "station_data/known_dates.h"
#include "station_data/station_format.h"
#include "station_data/station_reader.h"

namespace nimbrel {

struct ImportChoices {
  const StationFormat* format = nullptr;  // none: found from the first line
  std::optional<std::string> station;
  ReaderChoices reader;
};

class StationImport {
 public:
  explicit StationImport(ImportChoices choices);

  // One line of the file, with or without its line end. False once the
  // file is refused.
  bool ReadLine(std::string_view line);
  // After the last line. False when the file is not imported.
  bool Finish();

  const std::optional<ImportProblem>& problem() const { return problem_; }
  const ImportedDays& imported() const { return days_; }

 private:
  // One line of the file's text, as UTF-8.
  bool ReadText(std::string_view line);
  void Refuse(std::string text);

  ImportChoices choices_;
  ImportedDays days_;
  ImportText text_;
  std::string decoded_;                    // decoded text not yet read
  std::unique_ptr<StationReader> reader_;  // made at the first line
  std::optional<ImportProblem> problem_;
};

// The lines the imported days add to the diary, in calendar order: each
// day stored as the add screen stores its answers, a date the diary holds
// left out unless `replace`.
class StoredDays {
 public:
  StoredDays(const DayTable& days, const KnownDates& diary, bool replace, YearDigits digits);

  // The first day the add screen would refuse, named with the field, such
  // as "2012-01-05: the wet bulb 50 is above the dry bulb 45".
  std::optional<std::string> Refusal() const;
  // The next lines, about `bytes` of them, after what `piece` holds;
  // false when no line is left.
  bool NextPiece(std::string& piece, std::size_t bytes);

  std::size_t added() const { return order_.size(); }
  std::size_t known() const { return known_; }

 private:
  const DayTable& days_;
  YearDigits digits_;
  std::vector<std::uint32_t> order_;
  std::size_t next_ = 0;
  std::size_t known_ = 0;
  DiaryRecord stored_;  // each line's record, its texts' room kept
};

// What an import adds and leaves out, as its report line gives it: "6 days
// (0 already in the diary, 2 dropped by quality flag, 0 rows unread, 0
// given twice, 1 on days that do not exist)"; "1 day" and "1 row" for one.
std::string ImportedCounts(const StoredDays& stored, const ImportedDays& imported);

}  // namespace nimbrel
