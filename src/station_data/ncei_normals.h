// The monthly climate normals NCEI publishes for a station, 1991 to 2020,
// as CSV: a header row, then a row a month (and station) with DATE as the
// month and the columns MLY-TMAX-NORMAL, MLY-TMIN-NORMAL, MLY-TAVG-NORMAL,
// MLY-PRCP-NORMAL, MLY-HTDD-NORMAL and MLY-CLDD-NORMAL, in degrees F and
// inches; other columns are passed over. Its text is taken as an import's
// is: a UTF-8 mark passed over, UTF-16 decoded. It does no reading of its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/normals.h"
#include "station_data/import_text.h"

namespace nimbrel {

class NceiNormals {
 public:
  // `station`: the station to read from a file of several.
  explicit NceiNormals(std::optional<std::string> station) : station_(std::move(station)) {}

  // One line of the file, with or without its line end; false once the
  // file is refused, with the problem.
  bool ReadLine(std::string_view bytes, std::string& problem);
  // After the last line: the normals, or none with the problem.
  std::optional<Normals> Finish(std::string& problem);

 private:
  // One line of the file's text, as UTF-8.
  bool ReadText(std::string_view line, std::string& problem);
  bool ReadHeader(const std::vector<std::string_view>& names, std::string& problem);
  bool ReadRow(const std::vector<std::string_view>& fields, std::string& problem);

  std::optional<std::string> station_;
  ImportText text_;
  std::string decoded_;  // decoded text not yet read
  bool header_read_ = false;
  std::optional<std::size_t> station_column_;
  std::size_t date_column_ = 0;
  std::array<std::optional<std::size_t>, kNormalKinds> columns_{};
  std::vector<std::string> stations_;
  std::vector<std::string_view> fields_;  // of the row being read
  std::string unquoted_;                  // the text of its fields that doubled quotes
  Normals normals_;
  bool any_ = false;
};

}  // namespace nimbrel
