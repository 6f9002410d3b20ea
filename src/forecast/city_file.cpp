/*
 * Turns a town into a quoted line closed by a completion mark, and reads such pairs back, keeping
 * the last.
 */
#include "forecast/city_file.h"

#include "console/end_request.h"
#include "fields/field_reader.h"
#include "fields/field_writer.h"

namespace nimbrel {

namespace {

constexpr std::string_view kCompleteMark = "1";

}  // namespace

std::string CityEntry(std::string_view town) {
  return QuotedLine({town, kCompleteMark});
}

CityFileRead ReadCityFile(OpenFile& file) {
  CityFileRead read;
  FieldReader fields(file);
  // A file without entries never enters the loop, so town and mark stay empty and CityConfig asks
  // for the town.
  while (!fields.EndOfRecords()) {
    EndIfRequested();
    read.cut_short = !(fields.Next(read.town) && fields.Next(read.mark));
    if (read.cut_short) break;  // what was read of the pair stays
  }
  read.read_failure = fields.TakeFailure();
  read.too_long = fields.FieldTooLong();
  return read;
}

}  // namespace nimbrel
