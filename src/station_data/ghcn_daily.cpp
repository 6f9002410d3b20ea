/*
 * Turns fixed-width lines, each a month of one element, into parts of days and merges them into
 * the shared day table. ReadLine checks the line's shape, then its station and element, and reads
 * all 31 values before it stores the first. Each remaining value goes through PartOfDay, which
 * converts it to the diary's units, and DayTable::Merge joins it to what other lines gave for that
 * date. Lines that do not read are counted in ImportedDays and reading goes on.
 */
#include "station_data/ghcn_daily.h"

#include <array>
#include <optional>
#include <string>

#include "console/line_conversion.h"
#include "figures/day_reading.h"
#include "figures/figure_units.h"

namespace nimbrel {

namespace {

constexpr std::size_t kStationWidth = 11;
constexpr std::size_t kYearAt = 11;
constexpr std::size_t kMonthAt = 15;
constexpr std::size_t kElementAt = 17;
constexpr std::size_t kFirstDayAt = 21;
constexpr std::size_t kDayWidth = 8;
constexpr std::size_t kDays = 31;
constexpr std::size_t kValueWidth = 5;
constexpr std::size_t kMeasurementFlag = 5;
constexpr std::size_t kQualityFlag = 6;
// 21 + 31 * 8 = 269 characters: every month has 31 groups, whatever its length.
constexpr std::size_t kLineWidth = kFirstDayAt + kDays * kDayWidth;
constexpr std::int64_t kMissing = -9999;

// What an element's value gives the day, in its own tenths or units.
enum class Element { kHigh, kLow, kPrecip, kSnowfall };

struct ElementRow {
  std::string_view code;
  Element element;
  int scale;    // digits of the value after the point: 1 for tenths
  bool amount;  // an amount, which a negative value cannot be: no reading
};

constexpr auto kElements = std::to_array<ElementRow>({
    {"TMAX", Element::kHigh, 1, false},
    {"TMIN", Element::kLow, 1, false},
    {"PRCP", Element::kPrecip, 1, true},
    {"SNOW", Element::kSnowfall, 0, true},
});

const ElementRow* FindElement(std::string_view code) {
  for (const ElementRow& row : kElements) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// GHCN's country code of the United States, where readings are taken in
// whole degrees F.
constexpr std::string_view kUsStation = "US";

// One day's value of the element as the day's readings, the temperatures
// in `decimals` of a degree F.
StationDay PartOfDay(const ElementRow& row, CalendarDate date, ExactDecimal raw, bool trace,
                     int decimals) {
  StationDay part;
  part.date = date;
  // The file writes whole numbers, and the element's scale places the point: 256 at scale 1 is
  // 25.6.
  const ExactDecimal value(raw.units(), row.scale);
  switch (row.element) {
    case Element::kHigh:
      part.readings[kHighReading] = UsFromMetric(value, kFahrenheitToCelsius, decimals);
      break;
    case Element::kLow:
      part.readings[kLowReading] = UsFromMetric(value, kFahrenheitToCelsius, decimals);
      break;
    case Element::kPrecip:
      part.readings[kPrecipReading] = InDiaryUnits(value, Quantity::kPrecipitation, Units::kMetric);
      part.trace = trace;
      break;
    case Element::kSnowfall:
      // Just whether snow fell is kept: 0 says there was none, which differs from a missing value,
      // for which no part is made.
      part.snow = value.units() > 0;
      break;
  }
  return part;
}

}  // namespace

bool LooksLikeGhcnDaily(std::string_view line) {
  // One whole day group is enough, 29 characters, since the blanks at a line's end may be gone.
  if (line.size() < kFirstDayAt + kDayWidth) return false;
  for (std::size_t i = kYearAt; i < kElementAt; ++i) {
    if (!IsDigit(line[i])) return false;
  }
  for (std::size_t i = kElementAt; i < kFirstDayAt; ++i) {
    const char c = line[i];
    if (!((c >= 'A' && c <= 'Z') || IsDigit(c))) return false;
  }
  return true;
}

bool GhcnDailyReader::ReadLine(std::string_view line, ImportedDays& days,
                               std::optional<ImportProblem>&) {
  // Counted before any return, so that row numbers match the file's lines even where some are
  // passed over.
  const std::size_t row = ++row_;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  if (!LooksLikeGhcnDaily(line)) {
    days.Unread(row);
    return true;
  }
  const std::string_view station = Trim(line.substr(0, kStationWidth));
  // Comes before the element is looked up, so a station is noted among the places even if this
  // line's element is not one of the four.
  if (!days.FromStation(station)) return true;
  days.Describe(StationField::kId, station);
  const ElementRow* element = FindElement(line.substr(kElementAt, 4));
  if (element == nullptr) return true;
  const auto year = ReadYear(line.substr(kYearAt, 4));
  const auto month = ReadMonth(line.substr(kMonthAt, 2));
  if (!year || !month) {
    days.Unread(row);
    return true;
  }
  // The last groups' blanks may have been cut off the line's end.
  std::string padded(line);
  // Makes every substr below fall inside the line and gives missing flags as blanks; it also cuts
  // a longer line to the 31 groups. The groups are views of `padded`, which must not change after
  // this.
  padded.resize(kLineWidth, ' ');
  std::array<std::string_view, kDays> groups;
  std::array<ExactDecimal, kDays> values;
  for (std::size_t i = 0; i < kDays; ++i) {
    groups[i] = std::string_view(padded).substr(kFirstDayAt + i * kDayWidth, kDayWidth);
    const auto value = ExactDecimal::Read(Trim(groups[i].substr(0, kValueWidth)));
    // A value that is no whole number drops the entire line. As nothing is merged until this loop
    // ends, a bad twentieth group leaves no trace of the first nineteen.
    if (!value || value->scale() != 0) {
      days.Unread(row);
      return true;
    }
    values[i] = *value;
  }
  // try_emplace keeps the row already there, so a repeated month reports the line that gave it
  // first. Year * 12 + month is distinct for each month: December 2019 gives 24240 and January
  // 2020 gives 24241.
  const std::size_t first_line =
      first_lines_.try_emplace({std::string(element->code), *year * 12 + *month}, row)
          .first->second;
  // A US value of 25.6 degrees C, which is 78.08 degrees F, is asked for in whole degrees;
  // elsewhere one decimal is kept.
  const int decimals = station.starts_with(kUsStation) ? 0 : 1;
  const std::size_t month_days = static_cast<std::size_t>(DaysInMonth(*year, *month));
  for (std::size_t i = 0; i < kDays; ++i) {
    // Missing values go first: a -9999 in the group for April 31 is padding and must not count as
    // a day the calendar lacks.
    if (values[i].units() == kMissing || (element->amount && values[i].units() < 0)) continue;
    if (i >= month_days) {
      days.OnNoSuchDay();
      continue;
    }
    if (groups[i][kQualityFlag] != ' ') {
      days.DroppedByQuality();
      continue;
    }
    const CalendarDate date{*year, *month, static_cast<int>(i) + 1};
    const StationDay part =
        PartOfDay(*element, date, values[i], groups[i][kMeasurementFlag] == 'T', decimals);
    const DayOutcome outcome = days.days().Merge(part);
    // New readings need no report; the other outcomes may name this row or refuse the file.
    if (outcome != DayOutcome::kNew) days.Added(outcome, IsoDate(date), first_line, row);
  }
  return true;
}

// Nothing is left to do, as ReadLine merges each line at once.
bool GhcnDailyReader::Finish(ImportedDays&, std::optional<ImportProblem>&) {
  return true;
}

std::unique_ptr<StationReader> MakeGhcnDailyReader(const ReaderChoices&) {
  return std::make_unique<GhcnDailyReader>();
}

}  // namespace nimbrel
