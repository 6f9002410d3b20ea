#include "station_data/station_import.h"

#include <algorithm>

#include "diary_file/record_line.h"
#include "station_data/csv_record.h"
#include "station_data/ghcn_daily.h"

namespace nimbrel {

namespace {

// A quoted field may hold line ends, but a row is not let grow past this.
constexpr std::size_t kLongestRecord = 64 * 1024;

std::string StationList(const std::vector<std::string>& stations) {
  std::string list;
  for (const std::string& station : stations) list += (list.empty() ? "" : ", ") + station;
  return list;
}

}  // namespace

StationImport::StationImport(ImportChoices choices)
    : choices_(std::move(choices)), days_(choices_.station) {}

void StationImport::Refuse(std::string text, bool refused) {
  if (!problem_) problem_ = ImportProblem{std::move(text), refused};
}

bool StationImport::ReadLine(std::string_view line) {
  if (problem_) return false;
  if (!choices_.format) choices_.format = FormatOfFirstLine(line);
  if (*choices_.format == StationFormat::kGhcnDaily) {
    ReadGhcnDailyLine(line, ++row_, days_);
    return true;
  }
  record_.append(line);
  if (!line.ends_with('\n')) record_ += '\n';
  // Whether the record goes on: the quotes of each line are counted once.
  inside_quotes_ ^= EndsInsideQuotes(line);
  if (inside_quotes_) {
    if (record_.size() > kLongestRecord) {
      Refuse("row " + std::to_string(row_ + 1) + " opens a quote that no line closes", false);
    }
    return !problem_;
  }
  ReadCsvRecord(record_);
  record_.clear();
  return !problem_;
}

void StationImport::ReadCsvRecord(std::string_view record) {
  ++row_;
  const bool split = SplitCsvRecord(record, fields_);
  if (!csv_) {
    std::string why;
    if (split) csv_ = CsvDays::FromHeader(fields_, choices_.maps, choices_.units, why);
    if (!csv_) Refuse(split ? "it has " + why : "its header row does not read");
  } else if (!split) {
    days_.Unread(row_);
  } else {
    csv_->ReadRow(fields_, row_, days_);
  }
}

bool StationImport::Finish() {
  if (!record_.empty() && !problem_) ReadCsvRecord(record_);
  record_.clear();
  if (problem_) return false;
  if (!choices_.format || (*choices_.format == StationFormat::kCsv && !csv_)) {
    Refuse("it is empty");
    return false;
  }
  std::string why;
  if (csv_ && !csv_->Finish(days_, why)) Refuse(why);
  if (days_.SeveralStations()) {
    Refuse("it holds several stations (" + StationList(days_.stations()) +
           "); choose one with --station");
  }
  const auto& stations = days_.stations();
  if (choices_.station && !stations.empty() &&
      std::find(stations.begin(), stations.end(), *choices_.station) == stations.end()) {
    Refuse("it holds no station " + *choices_.station + " (" + StationList(stations) + ")");
  }
  if (days_.days().size() == 0 && days_.unread() > 0) Refuse("no row of it reads", false);
  return !problem_;
}

StoredDays::StoredDays(const DayTable& days, const KnownDates& diary, bool replace,
                       YearDigits digits)
    : days_(days), digits_(digits), order_(days.InOrder()) {
  if (replace) return;
  const std::size_t before = order_.size();
  std::erase_if(order_, [&](std::uint32_t place) { return diary.Holds(days_.At(place).date); });
  known_ = before - order_.size();
}

std::optional<std::string> StoredDays::Refusal() const {
  DiaryRecord stored;
  for (const std::uint32_t place : order_) {
    if (auto refusal = StoreDay(days_.At(place), digits_, stored)) return refusal;
  }
  return std::nullopt;
}

bool StoredDays::NextPiece(std::string& piece, std::size_t bytes) {
  if (next_ == order_.size()) return false;
  while (next_ < order_.size() && piece.size() < bytes) {
    DiaryRecord stored;
    StoreDay(days_.At(order_[next_++]), digits_, stored);
    piece += RecordLine(stored);
  }
  return true;
}

}  // namespace nimbrel
