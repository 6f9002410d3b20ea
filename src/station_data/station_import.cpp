/*
 * Turns a station file, fed line by line, into diary lines in two stages. StationImport decodes
 * the text, picks a reader by the first line and lets it gather days into days_; the first problem
 * found is kept and stops further reading. Finish must follow the last line, since it reads
 * leftover text and judges the file as a whole. StoredDays then puts the days in order, leaves out
 * dates the diary holds and hands out lines in pieces.
 */
#include "station_data/station_import.h"

#include <algorithm>
#include <utility>

#include "diary_file/record_line.h"

namespace nimbrel {

namespace {

// Places a message names, at most; the rest are counted.
constexpr std::size_t kNamedPlaces = 3;

// "A, B, C and 297 more".
std::string PlaceList(const std::vector<std::string>& places) {
  std::string list;
  for (std::size_t i = 0; i < places.size() && i < kNamedPlaces; ++i) {
    list += (i == 0 ? "" : ", ") + places[i];
  }
  if (places.size() > kNamedPlaces) {
    list += " and " + std::to_string(places.size() - kNamedPlaces) + " more";
  }
  return list;
}

// "rows 3 and 7 give 2012-01-01 twice, with other readings".
std::string TwiceGivenText(const TwiceGiven& twice) {
  return "rows " + std::to_string(twice.first_row) + " and " + std::to_string(twice.second_row) +
         " give " + twice.date + " twice, with other readings";
}

// "1 day", "2 days": a count and its noun, the noun singular for one.
std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

// days_ is built from choices_, not from the moved-from parameter, so choices_ must stay declared
// before it.
StationImport::StationImport(ImportChoices choices)
    : choices_(std::move(choices)), days_(choices_.station) {}

void StationImport::Refuse(std::string text) {
  if (!problem_) problem_ = ImportProblem{std::move(text)};
}

bool StationImport::ReadLine(std::string_view line) {
  if (problem_) return false;
  // Text that needs no decoding is read straight from the caller's line; decoded text gathers in
  // decoded_, where a line may wait for its end until a later call, or until Finish.
  if (const std::string_view text = text_.Decode(line, decoded_); !text_.Decodes()) {
    return ReadText(text);
  }
  // Decoded text comes in pieces of its own: the reader takes it by lines.
  std::size_t start = 0;
  for (std::size_t end; (end = decoded_.find('\n', start)) != std::string::npos; start = end + 1) {
    if (!ReadText(std::string_view(decoded_).substr(start, end + 1 - start))) break;
  }
  decoded_.erase(0, start);
  return !problem_;
}

bool StationImport::ReadText(std::string_view line) {
  if (problem_) return false;
  if (!reader_) {
    const StationFormat& format = choices_.format ? *choices_.format : FormatOfFirstLine(line);
    reader_ = format.make(choices_.reader);
  }
  // A date given twice with other readings ends the import too, but with refused false.
  if (reader_->ReadLine(line, days_, problem_) && days_.twice_given()) {
    problem_ = ImportProblem{TwiceGivenText(*days_.twice_given()), false};
  }
  return !problem_;
}

bool StationImport::Finish() {
  if (!decoded_.empty()) ReadText(std::exchange(decoded_, {}));
  if (problem_) return false;
  if (!reader_) {
    Refuse("it is empty");
    return false;
  }
  if (!reader_->Finish(days_, problem_)) return false;
  if (days_.SeveralPlaces()) {
    Refuse("it holds several stations (" + PlaceList(days_.places()) +
           "); choose one with --station");
  }
  if (!days_.ChosenFound()) {
    Refuse("it holds no station " + *choices_.station + " (" + PlaceList(days_.places()) + ")");
  }
  // A file without days passes unless it had rows that did not read.
  if (!problem_ && days_.days().size() == 0 && days_.unread() > 0) {
    problem_ = ImportProblem{"no row of it reads", false};
  }
  return !problem_;
}

StoredDays::StoredDays(const DayTable& days, const KnownDates& diary, bool replace,
                       YearDigits digits)
    : days_(days), digits_(digits), order_(days.InOrder()) {
  // With replace nothing is left out, so known_ stays 0 even where the diary holds some of the
  // dates.
  if (replace || diary.empty()) return;
  const std::size_t before = order_.size();
  std::erase_if(order_, [&](std::uint32_t place) { return diary.Holds(days_.DateAt(place)); });
  known_ = before - order_.size();
}

std::optional<std::string> StoredDays::Refusal() const {
  for (const std::uint32_t place : order_) {
    if (auto refusal = nimbrel::Refusal(days_.At(place))) return refusal;
  }
  return std::nullopt;
}

// The size of piece counts what it already held, and lines go in whole: with bytes at 100 and
// lines of 40, an empty piece ends at 120. The call that takes the last day still returns true;
// the next one returns false.
bool StoredDays::NextPiece(std::string& piece, std::size_t bytes) {
  if (next_ == order_.size()) return false;
  while (next_ < order_.size() && piece.size() < bytes) {
    // StoreDay's answer is not looked at here, so Refusal has to be asked before the first piece.
    StoreDay(days_.At(order_[next_++]), digits_, stored_);
    AppendRecordLine(stored_, piece);
  }
  return true;
}

std::string ImportedCounts(const StoredDays& stored, const ImportedDays& imported) {
  return Counted(stored.added(), "day", "days") + " (" + std::to_string(stored.known()) +
         " already in the diary, " + std::to_string(imported.dropped()) +
         " dropped by quality flag, " + Counted(imported.unread(), "row", "rows") + " unread, " +
         std::to_string(imported.days().given_twice()) + " given twice, " +
         std::to_string(imported.no_such_day()) + " on days that do not exist)";
}

}  // namespace nimbrel
