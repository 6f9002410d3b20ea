/*
 * Turns the records of one CSV file into station days. FromHeader settles which column holds which
 * field, and ReadRow then reaches into each record by those indexes. Dates of slashes or points
 * are stored as if the month came first, while flags gathered over the rows record what their
 * parts allow. Finish must follow the last row: it swaps the stored months and days, leaves them,
 * or refuses the file. One CsvDays therefore serves one file, and its dates are not settled before
 * Finish succeeds.
 */
#include "station_data/csv_days.h"

#include <algorithm>
#include <limits>

#include "console/line_conversion.h"

namespace nimbrel {

namespace {

// Names are tried from left to right, and the places a shorter list leaves empty are skipped by
// FromHeader.
struct FieldNames {
  CsvField field;
  std::string_view key;  // as --map names it
  std::array<std::string_view, 3> names;
};

// The names each column goes by, in lower case.
constexpr auto kFieldNames = std::to_array<FieldNames>({
    {kDateColumn, "date", {"date"}},
    {kHighColumn, "high", {"tmax", "temp_max", "high"}},
    {kLowColumn, "low", {"tmin", "temp_min", "low"}},
    {kPrecipColumn, "precip", {"prcp", "precipitation", "precip"}},
    {kSnowColumn, "snow", {"snow"}},
    {kBarometerColumn, "barometer", {"barometer", "pressure"}},
    {kDryBulbColumn, "dry_bulb", {"dry_bulb"}},
    {kWetBulbColumn, "wet_bulb", {"wet_bulb"}},
    {kWeatherColumn, "weather", {"weather"}},
    {kStationColumn, "station", {"station"}},
});
// The order matters as well as the size: FromHeader takes the first row for the date and the last
// for the station when it looks for a reading.
static_assert(kFieldNames.size() == kCsvFieldCount);

// The columns NOAA's Climate Data Online gives a station's description in;
// its identifier is the station column.
struct DescriptionColumn {
  StationField field;
  std::string_view name;
};
constexpr auto kDescriptionColumns = std::to_array<DescriptionColumn>({
    {StationField::kName, "name"},
    {StationField::kLatitude, "latitude"},
    {StationField::kLongitude, "longitude"},
    {StationField::kElevation, "elevation"},
});

// The columns that tell places apart: a station's identifier first, then
// the names of places.
constexpr std::string_view kPlaceNames[] = {"station", "location", "name", "city", "site"};

// GHCN's country code of the United States, where readings are taken in
// whole degrees F.
constexpr std::string_view kUsStation = "US";

struct ReadingColumn {
  CsvField field;
  StationReading reading;
  Quantity quantity;
};

// ReadRow reads the columns in this order and stops at the first that does not read.
constexpr auto kReadingColumns = std::to_array<ReadingColumn>({
    {kHighColumn, kHighReading, Quantity::kTemperature},
    {kLowColumn, kLowReading, Quantity::kTemperature},
    {kBarometerColumn, kBarometerReading, Quantity::kPressure},
    {kDryBulbColumn, kDryBulbReading, Quantity::kTemperature},
    {kWetBulbColumn, kWetBulbReading, Quantity::kTemperature},
    {kPrecipColumn, kPrecipReading, Quantity::kPrecipitation},
});

// The texts the diary keeps for a reading not taken.
constexpr auto kNoReadingTexts = std::to_array<std::string_view>({"--", "-----", "---", "moot"});
// A dash text that means "not taken" for a reading means "no" here, and a "T" in any case also
// counts as no snow.
constexpr auto kSnowYes = std::to_array<std::string_view>({"y", "yes", "snow"});
constexpr auto kSnowNo = std::to_array<std::string_view>({"n", "no", "---", "t"});

constexpr std::string_view kAttributesSuffix = "_attributes";
// The add screen's answers to its snow question, as the diary stores them.
constexpr auto kSnowAnswers = std::to_array<std::string_view>({"y", "n"});
constexpr int kMonthsInYear = 12;

// A field without the blanks and tabs around it, as spreadsheets pad them.
std::string_view TrimField(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& table, std::string_view text) {
  return std::find(table.begin(), table.end(), text) != table.end();
}

template <std::size_t N>
bool OneOfAnyCase(const std::array<std::string_view, N>& table, std::string_view text) {
  return std::any_of(table.begin(), table.end(),
                     [&](std::string_view entry) { return SameTextAnyCase(entry, text); });
}

// At most `most` digits, as a number.
std::optional<int> FewDigits(std::string_view text, std::size_t most) {
  // The length is the limit, not the value: "00012" is refused where four digits are allowed.
  if (text.size() > most) return std::nullopt;
  return Digits(text, std::numeric_limits<int>::max());
}

// The measurement and quality flags of a "*_ATTRIBUTES" text such as
// "T,,7,0700".
struct Flags {
  char measurement = ' ';
  char quality = ' ';
};

// Only the first character of each of the first two items counts. ",X" gives a blank measurement
// flag and the quality flag X; a text without a comma leaves quality blank, which the callers take
// as passed.
Flags ReadFlags(std::string_view text) {
  Flags flags;
  const std::size_t comma = text.find(',');
  const std::string_view measurement = TrimField(text.substr(0, comma));
  if (!measurement.empty()) flags.measurement = measurement.front();
  if (comma != std::string_view::npos) {
    const std::string_view rest = text.substr(comma + 1);
    const std::string_view quality = TrimField(rest.substr(0, rest.find(',')));
    if (!quality.empty()) flags.quality = quality.front();
  }
  return flags;
}

// The names of a header row's columns, found in any case.
class HeaderNames {
 public:
  // Keeps views, so the header's text must outlive this object, as it does for the local one in
  // FromHeader.
  explicit HeaderNames(const std::vector<std::string_view>& header) {
    for (const std::string_view name : header) names_.push_back(TrimField(name));
  }

  std::string_view operator[](std::size_t column) const { return names_[column]; }

  // The first column of that name.
  std::optional<std::size_t> Find(std::string_view name) const {
    const auto found = std::find_if(names_.begin(), names_.end(), [&](std::string_view named) {
      return SameTextAnyCase(named, name);
    });
    if (found == names_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names_.begin());
  }

  // The first of `columns` whose name another column has too.
  std::optional<std::size_t> NamedTwice(const std::vector<std::size_t>& columns) const {
    // Names are counted over the whole header, so a column listed twice in `columns` is not
    // mistaken for two columns.
    for (const std::size_t column : columns) {
      if (std::count_if(names_.begin(), names_.end(), [&](std::string_view named) {
            return SameTextAnyCase(named, names_[column]);
          }) > 1) {
        return column;
      }
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string_view> names_;
};

// The columns that name a row's place: the station column, when there is
// one, first, then the others of kPlaceNames.
std::vector<std::size_t> PlaceColumns(const HeaderNames& names,
                                      std::optional<std::size_t> station) {
  // The station column may have been mapped from another name, so it is put first by index; the
  // search then leaves out a column already listed.
  std::vector<std::size_t> places;
  if (station) places.push_back(*station);
  for (const std::string_view name : kPlaceNames) {
    const auto column = names.Find(name);
    if (column && std::find(places.begin(), places.end(), *column) == places.end()) {
      places.push_back(*column);
    }
  }
  return places;
}

}  // namespace

std::optional<CsvField> ReadFieldName(std::string_view name) {
  for (const FieldNames& names : kFieldNames) {
    if (names.key == name) return names.field;
  }
  return std::nullopt;
}

std::optional<CsvDays> CsvDays::FromHeader(const std::vector<std::string_view>& header,
                                           const ColumnMaps& maps, Units units,
                                           std::string& problem) {
  const HeaderNames names(header);
  const auto column_named = [&](std::string_view name) { return names.Find(name); };
  CsvDays days;
  days.units_ = units;
  days.header_size_ = header.size();
  // Mapped columns are set first, and the table of names below fills only the fields still without
  // one. A mapped name that is not in the header refuses the file instead of falling back to the
  // usual names.
  for (const auto& [field, name] : maps) {
    days.columns_[field].value = column_named(name);
    if (!days.columns_[field].value) {
      problem = "no column named '" + name + "'";
      return std::nullopt;
    }
  }
  std::vector<std::size_t> used;
  for (const FieldNames& field_names : kFieldNames) {
    Column& column = days.columns_[field_names.field];
    for (const std::string_view name : field_names.names) {
      // The order of the names decides: with both "TMAX" and "high" in the header, TMAX is the
      // high, wherever it stands.
      if (!column.value && !name.empty()) column.value = column_named(name);
    }
    if (column.value) {
      used.push_back(*column.value);
      // Built from the header's own name, so a mapped column finds its flags too: "TMAX" looks for
      // "TMAX_attributes", which matches "TMAX_ATTRIBUTES" in any case.
      column.attributes =
          column_named(std::string(names[*column.value]) + std::string(kAttributesSuffix));
      if (column.attributes) used.push_back(*column.attributes);
    }
  }
  days.places_ = PlaceColumns(names, days.columns_[kStationColumn].value);
  used.insert(used.end(), days.places_.begin(), days.places_.end());
  // Find gives the first of two equal names, so the choice between them would be arbitrary.
  // Columns that no field, flag or place uses may repeat.
  if (const auto twice = names.NamedTwice(used)) {
    problem = "two columns named '" + std::string(names[*twice]) + "'";
    return std::nullopt;
  }
  for (const DescriptionColumn& description : kDescriptionColumns) {
    days.description_[static_cast<std::size_t>(description.field)] = column_named(description.name);
  }
  days.description_[static_cast<std::size_t>(StationField::kId)] =
      days.columns_[kStationColumn].value;
  // The date and the station, at the two ends of the table, are no readings. Snow or weather alone
  // is enough.
  const bool has_reading = std::any_of(kFieldNames.begin() + 1, kFieldNames.end() - 1,
                                       [&](const FieldNames& field_names) {
                                         return days.columns_[field_names.field].value.has_value();
                                       });
  if (!days.columns_[kDateColumn].value || !has_reading) {
    problem = "no column of a date and a reading";
    return std::nullopt;
  }
  return days;
}

void CsvDays::Describe(const std::vector<std::string_view>& fields, ImportedDays& days) const {
  // The position in description_ is the StationField's own value. The fields are indexed
  // unchecked, since ReadRow has already compared their number with the header's.
  for (std::size_t field = 0; field < description_.size(); ++field) {
    if (description_[field]) {
      days.Describe(static_cast<StationField>(field), TrimField(fields[*description_[field]]));
    }
  }
}

std::optional<CsvDays::WrittenDate> CsvDays::ReadWrittenDate(std::string_view text) {
  // Cuts the text at its first separator and at the next one of the same kind. "2012-01-31" is cut
  // at 4 and 7, giving 2012, 1 and 31.
  const std::size_t cut = static_cast<std::size_t>(
      std::find_if(text.begin(), text.end(),
                   [](char c) { return c == '-' || c == '/' || c == '.'; }) -
      text.begin());
  // An empty text ends here too, as its cut and its size are both 0.
  if (cut == text.size()) return std::nullopt;
  const char separator = text[cut];
  const std::size_t second_cut = static_cast<std::size_t>(
      std::find(text.begin() + cut + 1, text.end(), separator) - text.begin());
  if (second_cut == text.size()) return std::nullopt;
  const auto a = FewDigits(text.substr(0, cut), 4);
  const auto b = FewDigits(text.substr(cut + 1, second_cut - cut - 1), 2);
  const auto c = FewDigits(text.substr(second_cut + 1), 4);
  if (!a || !b || !c) return std::nullopt;
  // A dash means year first, so "31-01-2012" is refused below for its two-digit start.
  const DateOrder form = separator == '-' ? DateOrder::kIso : DateOrder::kMonthFirst;
  // The whole file writes its dates one way.
  if (form_ ? (*form_ != form || separator_ != separator) : false) return std::nullopt;
  WrittenDate date{form};
  if (form == DateOrder::kIso) {
    if (cut != 4 || !IsDate(*a, *b, *c)) return std::nullopt;
    // Month and day go into first and second, the same places as in a month-first date, so ReadRow
    // stores both forms alike.
    date = {form, *b, *c, *a};
  } else {
    if (text.size() - second_cut - 1 != 4 || cut > 2) return std::nullopt;
    date = {form, *a, *b, *c};
    // A part over 12 can only be a day: "31/01/2012" is day first, "01/31/2012" month first, and
    // "13/14/2012" neither. With both at most 12, the month-first check is enough, because every
    // month has at least 12 days.
    const bool day_first = date.first > kMonthsInYear;
    const bool month_first = date.second > kMonthsInYear;
    if (day_first && month_first) return std::nullopt;
    if (day_first && !IsDate(date.year, date.second, date.first)) return std::nullopt;
    if (!day_first && !IsDate(date.year, date.first, date.second)) return std::nullopt;
    // Set only once the date has passed its checks, so a refused date has no say in the file's
    // order.
    first_over_twelve_ |= day_first;
    second_over_twelve_ |= month_first;
    parts_differ_ |= date.first != date.second;
  }
  // The first accepted date fixes the form and separator that later dates must share.
  form_ = form;
  separator_ = separator;
  return date;
}

// Where commas do not separate fields, "12,5" is read as "12.5". The text is a view of the record,
// so the change is made in a copy.
std::optional<ExactDecimal> CsvDays::ReadValue(std::string_view text) const {
  if (!decimal_commas_ || text.find(',') == std::string_view::npos) return ExactDecimal::Read(text);
  std::string written(text);
  std::replace(written.begin(), written.end(), ',', '.');
  return ExactDecimal::Read(written);
}

bool CsvDays::ReadReading(const std::vector<std::string_view>& fields, CsvField field,
                          StationReading reading, Quantity quantity, StationDay& day,
                          ImportedDays& days) const {
  // The caller has made sure that the column exists. False means a text that is no number, and
  // costs the whole row; a missing or dropped reading returns true and leaves the others standing.
  const Column& column = columns_[field];
  const std::string_view text = TrimField(fields[*column.value]);
  if (text.empty() || OneOf(kNoReadingTexts, text)) return true;
  const Flags flags = column.attributes ? ReadFlags(fields[*column.attributes]) : Flags{};
  // Comes before the value is read, so a flagged value that is no number does not cost the row.
  if (flags.quality != ' ') {
    days.DroppedByQuality();
    return true;
  }
  // The flag outranks the number beside it: the amount is stored as zero and `trace` tells it from
  // a dry day. On other readings a T flag has no effect.
  if (reading == kPrecipReading && (text == "T" || text == "t" || flags.measurement == 'T')) {
    day.trace = true;
    day.readings[kPrecipReading] = ExactDecimal();
    return true;
  }
  const auto value = ReadValue(text);
  if (!value) return false;
  if (reading == kPrecipReading && value->units() < 0) return true;  // no amount is negative
  // Converting back to whole degrees undoes the file's rounding: 70 F written as 21.1 C comes to
  // 69.98, and so to 70 again.
  day.readings[reading] = quantity == Quantity::kTemperature && whole_degrees_
                              ? UsFromMetric(*value, kFahrenheitToCelsius, 0)
                              : InDiaryUnits(*value, quantity, units_);
  return true;
}

bool CsvDays::ReadSnow(const std::vector<std::string_view>& fields, StationDay& day,
                       ImportedDays& days) const {
  // The weather can only set snow to true; another text leaves it unset, not false.
  if (const Column& weather = columns_[kWeatherColumn]; weather.value) {
    if (SameTextAnyCase(TrimField(fields[*weather.value]), "snow")) day.snow = true;
  }
  const Column& column = columns_[kSnowColumn];
  if (!column.value) return true;
  const std::string_view text = TrimField(fields[*column.value]);
  // With nothing written, snow stays as the weather left it, possibly unset, which is not the same
  // as "no".
  if (text.empty()) return true;
  const Flags flags = column.attributes ? ReadFlags(fields[*column.attributes]) : Flags{};
  if (flags.quality != ' ') {
    days.DroppedByQuality();
    return true;
  }
  if (OneOfAnyCase(kSnowYes, text)) {
    day.snow = true;
  } else if (OneOfAnyCase(kSnowNo, text)) {
    // Keeps a true from the weather column; an unset answer becomes false.
    day.snow = day.snow.value_or(false);
  } else if (const auto snowfall = ReadValue(text)) {
    // A snowfall of "2.5" means snow and "0.0" does not, unless the weather has already said so.
    day.snow = day.snow.value_or(false) || snowfall->units() > 0;
  } else {
    return false;
  }
  return true;
}

// Takes only the short answers, in any case: "yes" or an amount does not count, though ReadSnow
// understands both.
bool CsvDays::AnswersSnowQuestion(const std::vector<std::string_view>& fields) const {
  const Column& column = columns_[kSnowColumn];
  return column.value && OneOfAnyCase(kSnowAnswers, TrimField(fields[*column.value]));
}

void CsvDays::ReadRow(const std::vector<std::string_view>& fields, std::size_t row,
                      ImportedDays& days) {
  // Every later step indexes the fields by the header's columns, so a shorter row would be read
  // past its end.
  if (fields.size() != header_size_) {
    days.Unread(row);
    return;
  }
  // Blank names are left out, so the place may have fewer parts than places_. The parts are views
  // of this row and are gathered again for the next.
  place_.clear();
  for (const std::size_t column : places_) {
    const std::string_view name = TrimField(fields[column]);
    if (!name.empty()) place_.push_back(name);
  }
  // A row turned down here is not reported as unread, and its date does not count towards the
  // file's order.
  if (!days.FromPlace(place_)) return;
  Describe(fields, days);
  const Column& station = columns_[kStationColumn];
  // A US station's metric temperatures were read in whole degrees F.
  whole_degrees_ = units_ == Units::kMetric && station.value &&
                   TrimField(fields[*station.value]).starts_with(kUsStation);
  const std::string_view date_text = TrimField(fields[*columns_[kDateColumn].value]);
  const auto date = ReadWrittenDate(date_text);
  StationDay day;
  // The date goes first: without one, no reading is tried and no quality drop is counted. A date
  // that reads still counts towards the file's order when a reading later fails.
  bool read = date.has_value() && ReadSnow(fields, day, days);
  for (const ReadingColumn& reading : kReadingColumns) {
    if (read && columns_[reading.field].value) {
      read = ReadReading(fields, reading.field, reading.reading, reading.quantity, day, days);
    }
  }
  if (!read) {
    days.Unread(row);
    return;
  }
  // A dry day is typed "0", however the file writes its zero, so that it is
  // stored as the add screen stores a day of no precipitation ("0.0", and no
  // snow question). Only a zero beside an answer to the snow question, as
  // the diary's own export shows a day typed "0.00", was typed as it stands.
  auto& precip = day.readings[kPrecipReading];
  if (precip && precip->IsZero() && !day.trace && !AnswersSnowQuestion(fields)) {
    precip = ExactDecimal();
  }
  // The month may be over 12 until Finish: "31/01/2012" is stored as month 31, day 1.
  day.date = {date->year, date->first, date->second};
  if (!day.HasReading()) return;
  // Days are compared as stored, before any swap, which is sound because the whole file is held in
  // one order.
  const auto outcome = days.days().Add(day, static_cast<std::uint32_t>(row));
  if (outcome != DayOutcome::kNew) {
    days.Added(outcome, date_text, days.days().FirstRow(day.date), row);
  }
}

bool CsvDays::Finish(ImportedDays& days, std::string& problem) {
  // A file in which no date was read also leaves here, as form_ is then empty.
  if (form_ != DateOrder::kMonthFirst) return true;
  // Happens when one row has "31/01/2012" and another "01/31/2012".
  if (first_over_twelve_ && second_over_twelve_) {
    problem = "its dates read neither month first nor day first";
    return false;
  }
  // With only "03/04/2012" to go by, March 4 and April 3 are both possible. A file whose dates are
  // all like "05/05/2012" passes, since the order makes no difference.
  if (!first_over_twelve_ && !second_over_twelve_ && parts_differ_) {
    problem = "its dates read both month first and day first; write them as 2012-01-31";
    return false;
  }
  // One date that must be day first decides for all: month 31, day 1 becomes January 31, and a
  // "03/04/2012" beside it becomes April 3. Month-first dates are already stored as they should
  // be.
  if (first_over_twelve_) days.days().SwapMonthsAndDays();
  return true;
}

}  // namespace nimbrel
