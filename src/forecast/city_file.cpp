#include "forecast/city_file.h"

#include "fields/field_writer.h"

namespace nimbrel {

namespace {

constexpr std::string_view kCompleteMark = "1";

}  // namespace

std::string CityEntry(std::string_view town) {
  return QuotedLine({town, kCompleteMark});
}

}  // namespace nimbrel
