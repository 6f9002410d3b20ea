// Days from a CSV file with a header row: NOAA's Climate Data Online daily
// summaries, station software's exports and the program's own export. The
// columns are found by their names in any case, or named with --map; a
// "*_ATTRIBUTES" column beside a value holds its measurement and quality
// flags, as a ".dly" line does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "station_data/station_reader.h"

namespace nimbrel {

// The field a --map names ("high", "precip", ...).
std::optional<CsvField> ReadFieldName(std::string_view name);

// The orders a date of slashes or points may be read in.
enum class DateOrder { kIso, kMonthFirst, kDayFirst };

class CsvDays {
 public:
  // Finds the columns in the header row. Nothing, with the reason, when
  // the file has no date column or no column of a reading.
  static std::optional<CsvDays> FromHeader(const std::vector<std::string_view>& header,
                                           const ColumnMaps& maps, Units units,
                                           std::string& problem);

  // Whether a number may be written with a decimal comma, as spreadsheets
  // write them where commas do not separate the fields.
  void ReadDecimalCommas(bool allowed) { decimal_commas_ = allowed; }

  // Reads record `row` into `days`.
  void ReadRow(const std::vector<std::string_view>& fields, std::size_t row, ImportedDays& days);

  // After the last row: settles in which order the file's dates read.
  // False, with the reason, when they fit both orders or neither.
  bool Finish(ImportedDays& days, std::string& problem);

 private:
  struct Column {
    std::optional<std::size_t> value;
    std::optional<std::size_t> attributes;
  };
  // The parts of a date as written, before its order is known.
  struct WrittenDate {
    DateOrder form;
    int first = 0;
    int second = 0;
    int year = 0;
  };

  std::optional<WrittenDate> ReadWrittenDate(std::string_view text);
  // What the row says of the station it is of.
  void Describe(const std::vector<std::string_view>& fields, ImportedDays& days) const;
  std::optional<ExactDecimal> ReadValue(std::string_view text) const;
  bool ReadReading(const std::vector<std::string_view>& fields, CsvField field,
                   StationReading reading, Quantity quantity, StationDay& day,
                   ImportedDays& days) const;
  bool ReadSnow(const std::vector<std::string_view>& fields, StationDay& day,
                ImportedDays& days) const;
  // Whether the row's snow field holds an answer to the add screen's snow question.
  bool AnswersSnowQuestion(const std::vector<std::string_view>& fields) const;

  std::array<Column, kCsvFieldCount> columns_{};
  // The columns that describe the station, by StationField.
  std::array<std::optional<std::size_t>, std::tuple_size_v<decltype(Station::values)>>
      description_{};
  std::vector<std::size_t> places_;  // the columns that name a row's place, the first its identity
  std::vector<std::string_view> place_;  // the row's place
  bool whole_degrees_ = false;           // the row is a US station's in degrees C
  bool decimal_commas_ = false;
  Units units_ = Units::kUs;
  std::size_t header_size_ = 0;
  std::optional<DateOrder> form_;  // ISO, or slashes and points, as the first date was
  char separator_ = '-';
  bool first_over_twelve_ = false;   // some date must be day first
  bool second_over_twelve_ = false;  // some date must be month first
  bool parts_differ_ = false;        // some date reads differently in the two orders
};

}  // namespace nimbrel
