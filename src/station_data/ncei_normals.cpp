/*
 * Reads a CSV table of monthly normals line by line, the first nonblank line being the header that
 * fixes which columns are used. ReadLine decodes the bytes and passes whole lines to ReadText,
 * which splits them for ReadHeader or ReadRow. Rows fill `normals_` for one station, the chosen
 * one or else the first met, while all station names are gathered. Finish must come last: it reads
 * a remaining line and refuses a file of several stations without a choice.
 */
#include "station_data/ncei_normals.h"

#include <algorithm>
#include <utility>

#include "console/line_conversion.h"
#include "figures/day_reading.h"
#include "station_data/csv_record.h"

namespace nimbrel {
namespace {

// The column of each normal, by NormalKind.
constexpr std::array<std::string_view, kNormalKinds> kNormalColumns =
    std::to_array<std::string_view>({"MLY-TMAX-NORMAL", "MLY-TMIN-NORMAL", "MLY-TAVG-NORMAL",
                                     "MLY-PRCP-NORMAL", "MLY-HTDD-NORMAL", "MLY-CLDD-NORMAL"});

// NCEI's codes in the place of a value: -7777 stands for a value of zero
// (less than half the unit shown), the others for none.
constexpr std::string_view kZeroCode = "-7777";
constexpr auto kNoValueCodes =
    std::to_array<std::string_view>({"-9999", "-8888", "-6666", "-5555"});

// The normals are of these years.
constexpr int kFirstNormalYear = 1991;
constexpr int kLastNormalYear = 2020;
// Stations named when a file holds several, at most.
constexpr std::size_t kNamedStations = 3;

std::optional<std::size_t> ColumnNamed(const std::vector<std::string_view>& names,
                                       std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameTextAnyCase(Trim(names[i]), name)) return i;
  }
  return std::nullopt;
}

// The month of a DATE: "01", or the part after its last dash ("--01").
std::optional<int> MonthOf(std::string_view date) {
  date = Trim(date);
  // With no dash the whole text is the month; "--01" leaves "01".
  const std::size_t dash = date.rfind('-');
  return ReadMonth(dash == std::string_view::npos ? date : date.substr(dash + 1));
}

}  // namespace

bool NceiNormals::ReadLine(std::string_view bytes, std::string& problem) {
  if (const std::string_view text = text_.Decode(bytes, decoded_); !text_.Decodes()) {
    return ReadText(text, problem);
  }
  // Decoded text comes in pieces of its own: it is read by lines.
  std::size_t start = 0;
  bool read = true;
  for (std::size_t end; read && (end = decoded_.find('\n', start)) != std::string::npos;
       start = end + 1) {
    read = ReadText(std::string_view(decoded_).substr(start, end - start), problem);
  }
  // Keeps the unfinished last line for the next call, or for Finish when the file ends without a
  // line end.
  decoded_.erase(0, start);
  return read;
}

bool NceiNormals::ReadText(std::string_view line, std::string& problem) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (Trim(line).empty()) return true;
  // The fields are views of `line` and `unquoted_`, good until the next record is split; whatever
  // outlives the row has to be copied.
  if (!SplitCsvRecord(line, fields_, unquoted_)) {
    problem = "a row that does not read: " + std::string(line.substr(0, 40));
    return false;
  }
  if (!header_read_) {
    header_read_ = true;
    return ReadHeader(fields_, problem);
  }
  return ReadRow(fields_, problem);
}

bool NceiNormals::ReadHeader(const std::vector<std::string_view>& names, std::string& problem) {
  const auto date = ColumnNamed(names, "DATE");
  for (std::size_t kind = 0; kind < kNormalKinds; ++kind) {
    columns_[kind] = ColumnNamed(names, kNormalColumns[kind]);
  }
  // One column of normals is enough; kinds without a column are passed over in each row.
  if (!date || std::none_of(columns_.begin(), columns_.end(),
                            [](const auto& column) { return column.has_value(); })) {
    problem = "no DATE column and no column of monthly normals (MLY-TMAX-NORMAL and the like)";
    return false;
  }
  date_column_ = *date;
  station_column_ = ColumnNamed(names, "STATION");
  return true;
}

bool NceiNormals::ReadRow(const std::vector<std::string_view>& fields, std::string& problem) {
  if (station_column_ && *station_column_ < fields.size()) {
    const std::string station(Trim(fields[*station_column_]));
    // Runs before the row is skipped, because Finish counts the stations to tell whether a choice
    // is needed.
    if (std::find(stations_.begin(), stations_.end(), station) == stations_.end()) {
      stations_.push_back(station);
    }
    // Rows of other stations leave before their month and values are read, so a malformed value
    // there does not stop the import.
    if (station_ ? station != *station_ : station != stations_.front()) return true;
    normals_.station = station;
  }
  // A row may be shorter than the header, so each column is checked against the number of fields
  // before use.
  const auto month = date_column_ < fields.size() ? MonthOf(fields[date_column_]) : std::nullopt;
  if (!month) {
    problem = "not a month: '" +
              std::string(date_column_ < fields.size() ? fields[date_column_] : "") + "'";
    return false;
  }
  for (std::size_t kind = 0; kind < kNormalKinds; ++kind) {
    if (!columns_[kind] || *columns_[kind] >= fields.size()) continue;
    const std::string_view text = Trim(fields[*columns_[kind]]);
    // A missing normal is skipped, not stored as zero, and does not set `any_`.
    if (text.empty() ||
        std::find(kNoValueCodes.begin(), kNoValueCodes.end(), text) != kNoValueCodes.end()) {
      continue;
    }
    // The code has to be recognized before ReadNumber, which would otherwise see an ordinary
    // negative number.
    const auto value = text == kZeroCode ? std::optional<Billionths>(0) : ReadNumber(text);
    if (!value) {
      problem = "not a normal: '" + std::string(text) + "'";
      return false;
    }
    normals_.Of(*month, static_cast<NormalKind>(kind)) = ExactFigure{*value, 1};
    any_ = true;
  }
  return true;
}

std::optional<Normals> NceiNormals::Finish(std::string& problem) {
  // Decoded text with no line end after it is still waiting here. The exchange empties `decoded_`,
  // and the temporary string lives until ReadText returns.
  if (!decoded_.empty() && !ReadText(std::exchange(decoded_, {}), problem)) return std::nullopt;
  // Comes before the test for no normals, so that a file of several stations asks for a choice
  // even if the first one had no values.
  if (!station_ && stations_.size() > 1) {
    problem = "normals of " + std::to_string(stations_.size()) + " stations (";
    for (std::size_t i = 0; i < std::min(stations_.size(), kNamedStations); ++i) {
      // Names at most three stations; with five, the list ends in ", ...)".
      problem += (i ? ", " : "") + stations_[i];
    }
    problem += stations_.size() > kNamedStations ? ", ...)" : ")";
    problem += "; choose one with --station";
    return std::nullopt;
  }
  if (!any_) {
    problem = station_ ? "no normals of the station " + *station_ : "no normals";
    return std::nullopt;
  }
  normals_.first_year = kFirstNormalYear;
  normals_.last_year = kLastNormalYear;
  return normals_;
}

}  // namespace nimbrel
