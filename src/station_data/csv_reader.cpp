#include "station_data/csv_reader.h"

#include <utility>

#include "station_data/csv_record.h"

namespace nimbrel {

namespace {

// A quoted field may hold line ends, but a row is not let grow past this.
constexpr std::size_t kLongestRecord = 64 * 1024;

}  // namespace

bool CsvReader::ReadLine(std::string_view line, ImportedDays& days,
                         std::optional<ImportProblem>& problem) {
  // Whether the record goes on: the quotes of each line are counted once,
  // and a record is held only while a quote is open.
  const bool goes_on = record_.empty() == EndsInsideQuotes(line);
  // A record of one line, as most are, is read where it stands.
  if (record_.empty() && !goes_on) {
    ReadRecord(line, days, problem);
    return !problem;
  }
  record_.append(line);
  if (!line.ends_with('\n')) record_ += '\n';
  if (!goes_on) {
    ReadRecord(record_, days, problem);
    record_.clear();
  } else if (record_.size() > kLongestRecord) {
    problem = ImportProblem{
        "row " + std::to_string(row_ + 1) + " opens a quote that no line closes", false};
  }
  return !problem;
}

void CsvReader::ReadRecord(std::string_view record, ImportedDays& days,
                           std::optional<ImportProblem>& problem) {
  ++row_;
  if (!csv_) separator_ = SeparatorOf(record);
  const bool split = SplitCsvRecord(record, fields_, unquoted_, separator_);
  if (!csv_) {
    std::string why;
    if (split) csv_ = CsvDays::FromHeader(fields_, choices_.maps, choices_.units, why);
    if (!csv_) problem = ImportProblem{split ? "it has " + why : "its header row does not read"};
    if (csv_) csv_->ReadDecimalCommas(separator_ != ',');
  } else if (!split) {
    days.Unread(row_);
  } else {
    csv_->ReadRow(fields_, row_, days);
  }
}

bool CsvReader::Finish(ImportedDays& days, std::optional<ImportProblem>& problem) {
  if (!record_.empty()) ReadRecord(std::exchange(record_, {}), days, problem);
  if (problem) return false;
  if (!csv_) {
    problem = ImportProblem{"it is empty"};
    return false;
  }
  std::string why;
  if (!csv_->Finish(days, why)) problem = ImportProblem{why};
  return !problem;
}

std::unique_ptr<StationReader> MakeCsvReader(const ReaderChoices& choices) {
  return std::make_unique<CsvReader>(choices);
}

}  // namespace nimbrel
