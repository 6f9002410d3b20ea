#include "station_data/station_import.h"

#include <algorithm>

#include "diary_file/record_line.h"

namespace nimbrel {

namespace {

std::string StationList(const std::vector<std::string>& stations) {
  std::string list;
  for (const std::string& station : stations) list += (list.empty() ? "" : ", ") + station;
  return list;
}

}  // namespace

StationImport::StationImport(ImportChoices choices)
    : choices_(std::move(choices)), days_(choices_.station) {}

void StationImport::Refuse(std::string text) {
  if (!problem_) problem_ = ImportProblem{std::move(text)};
}

bool StationImport::ReadLine(std::string_view line) {
  if (problem_) return false;
  if (!reader_) {
    const StationFormat& format = choices_.format ? *choices_.format : FormatOfFirstLine(line);
    reader_ = format.make(choices_.reader);
  }
  return reader_->ReadLine(line, days_, problem_);
}

bool StationImport::Finish() {
  if (problem_) return false;
  if (!reader_) {
    Refuse("it is empty");
    return false;
  }
  if (!reader_->Finish(days_, problem_)) return false;
  if (days_.SeveralStations()) {
    Refuse("it holds several stations (" + StationList(days_.stations()) +
           "); choose one with --station");
  }
  const auto& stations = days_.stations();
  if (choices_.station && !stations.empty() &&
      std::find(stations.begin(), stations.end(), *choices_.station) == stations.end()) {
    Refuse("it holds no station " + *choices_.station + " (" + StationList(stations) + ")");
  }
  if (!problem_ && days_.days().size() == 0 && days_.unread() > 0) {
    problem_ = ImportProblem{"no row of it reads", false};
  }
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
