/*
 * Names the station file of a diary, reads its entries into a Station, checks values and writes
 * new entries. The table kStationFields drives all of this: it gives the key, the range and the
 * place in the output of a field. Reading keeps values as they stand in the file, while
 * FieldsToFill passes found values through StationValueProblem before they can become entries.
 * StationEntries then turns the resulting Station into lines.
 */
#include "diary_file/station_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "console/end_request.h"
#include "console/line_conversion.h"
#include "fields/field_reader.h"
#include "fields/field_writer.h"

namespace nimbrel {
namespace {

// clang-format off
constexpr auto kStationFields = std::to_array<StationFieldForm>({
    {StationField::kName, "name", "Name"},
    {StationField::kId, "id", "Identifier"},
    {StationField::kLatitude, "latitude", "Latitude", -90, 90},
    {StationField::kLongitude, "longitude", "Longitude", -180, 180},
    {StationField::kElevation, "elevation", "Elevation (m)", -1000, 10000},
});
// clang-format on

const StationFieldForm* FieldOfKey(std::string_view key) {
  for (const StationFieldForm& form : kStationFields) {
    if (form.key == key) return &form;
  }
  return nullptr;
}

// A field's enum value is its index in the table, so the rows must stay in the order of
// StationField: kLatitude has the value 2 and finds the third row.
const StationFieldForm& FormOf(StationField field) {
  return kStationFields[static_cast<std::size_t>(field)];
}

// ".stn" in any case: a diary of that name would be its own station file,
// or the one a look for the name in another case finds.
bool IsStationExtension(std::string_view extension) {
  // Only the given side is lowered, so kStationFileExtension must itself be in lower case. An
  // empty extension does not match, as the lengths differ.
  return std::ranges::equal(extension, kStationFileExtension, [](char given, char own) {
    return std::tolower(static_cast<unsigned char>(given)) == own;
  });
}

}  // namespace

// An optional minus, digits, and an optional point with digits.
std::optional<double> StationNumber(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  // Steps over a run of digits and tells whether there was at least one, which is why "-", ".5"
  // and "5." are all refused.
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at > from;
  };
  if (!digits()) return std::nullopt;
  if (at < text.size() && text[at] == '.' && (++at, !digits())) return std::nullopt;
  if (at != text.size()) return std::nullopt;
  double value = 0;
  // The checks above leave plain decimal text, so an exponent, "inf" or "nan" does not get as far
  // as this conversion.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

namespace {}  // namespace

std::span<const StationFieldForm> StationFields() {
  return kStationFields;
}

std::string Station::Title() const {
  const std::string& name = (*this)[StationField::kName];
  return name.empty() ? (*this)[StationField::kId] : name;
}

std::optional<std::string> StationFileName(std::string_view diary) {
  if (diary == "-") return std::nullopt;
  const std::size_t slash = diary.rfind('/');
  const std::size_t base = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = diary.rfind('.');
  // A dot counts as the start of an extension only after the first character of the base name. In
  // "data.d/log" the dot is at 4 and the base at 7, so the whole path is kept and gives
  // "data.d/log.stn".
  const std::size_t end = dot == std::string_view::npos || dot <= base ? diary.size() : dot;
  if (IsStationExtension(diary.substr(end))) return std::nullopt;
  return std::string(diary.substr(0, end)) + std::string(kStationFileExtension);
}

std::optional<std::string> StationValueProblem(StationField field, std::string_view value) {
  const StationFieldForm& form = FormOf(field);
  for (const char c : value) {
    // The cast keeps bytes from 0x80 up, such as those of UTF-8 letters, from comparing as
    // negative and being taken for control characters.
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7F' || !FitsQuotedField({&c, 1})) {
      return "a station's " + std::string(form.key) + " holds no quote or control character";
    }
  }
  // A row without a least is a text and is done here. This test looks at least alone, so a row
  // that sets it must set most too.
  if (value.empty() || !form.least) return std::nullopt;
  const auto number = StationNumber(value);
  // Both bounds belong to the range: a latitude of 90 passes and 90.5 does not.
  if (!number || *number < *form.least || *number > *form.most) {
    return "not a " + std::string(form.key) + " from " +
           std::to_string(static_cast<int>(*form.least)) + " to " +
           std::to_string(static_cast<int>(*form.most));
  }
  return std::nullopt;
}

std::string StationEntry(StationField field, std::string_view value) {
  return QuotedLine({FormOf(field).key, value});
}

StationFileRead ReadStationFile(OpenFile& file) {
  StationFileRead read;
  FieldReader fields(file);
  std::string key, value;
  while (!fields.EndOfRecords()) {
    EndIfRequested();
    // The value is read only once the key was. A key without its value ends the loop before
    // anything is stored, and the entries before it still stand.
    read.cut_short = !(fields.Next(key) && fields.Next(value));
    if (read.cut_short) break;
    if (const StationFieldForm* form = FieldOfKey(key)) read.station[form->field] = value;
  }
  read.read_failure = fields.TakeFailure();
  read.too_long = fields.FieldTooLong();
  return read;
}

Station FieldsToFill(const Station& file, const Station& found) {
  Station fill;
  for (const StationFieldForm& form : kStationFields) {
    const std::string& value = found[form.field];
    // An empty found value has no problem either, but copying it leaves the field empty as before.
    if (file[form.field].empty() && !StationValueProblem(form.field, value)) {
      fill[form.field] = value;
    }
  }
  return fill;
}

std::string StationEntries(const Station& station) {
  std::string entries;
  for (const StationFieldForm& form : kStationFields) {
    // An entry with an empty value would clear what the file holds for that key, so unknown fields
    // are left out.
    if (!station[form.field].empty()) entries += StationEntry(form.field, station[form.field]);
  }
  return entries;
}

}  // namespace nimbrel
