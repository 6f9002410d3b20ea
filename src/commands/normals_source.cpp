/*
 * Reads the options about normals into a request and carries it out. A file's normals go line by
 * line from InputLines into NceiNormals, while the diary's own are worked out from the days once
 * these are read. In reading a file, one reason string carries the failure of whichever step came
 * first, and later steps run only while it is empty.
 */
#include "commands/normals_source.h"

#include <cstring>
#include <memory>

#include "commands/command_steps.h"
#include "commands/input_lines.h"
#include "commands/shown_name.h"
#include "figures/day_reading.h"
#include "station_data/ncei_normals.h"

namespace nimbrel {
namespace {

constexpr std::size_t kYearDigits = 4;

// "1991-2020": two years of four digits, the first not after the second.
std::optional<std::pair<int, int>> ReadYears(std::string_view text) {
  const std::size_t dash = text.find('-');
  // A dash at index 4 of nine characters makes both halves four long: "1991-2020" passes,
  // "991-2020" and "1991-20" do not.
  if (dash != kYearDigits || text.size() != 2 * kYearDigits + 1) return std::nullopt;
  const auto first = ReadYear(text.substr(0, dash));
  const auto last = ReadYear(text.substr(dash + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return std::pair(*first, *last);
}

}  // namespace

Checked<std::optional<NormalsRequest>> ReadNormalsRequest(const GivenWords& given) {
  const auto source = given.Value("--normals");
  const auto years = given.Value("--normals-years");
  // Tested before the return for a missing --normals, so that years given alone are refused and
  // not silently dropped.
  if (years && (!source || *source != "diary")) {
    return Misuse{"--normals-years needs --normals diary"};
  }
  if (!source) return std::optional<NormalsRequest>();
  NormalsRequest request;
  request.from_diary = *source == "diary";
  request.file = std::string(*source);
  if (const auto station = given.Value("--station")) request.station = std::string(*station);
  if (years) {
    const auto read = ReadYears(*years);
    if (!read)
      return Misuse{"not years FIRST-LAST for --normals-years: '" + ShownName(*years) + "'"};
    request.first_year = read->first;
    request.last_year = read->second;
  }
  return std::optional(request);
}

std::optional<Normals> ReadNormalsFile(CommandHost& host, const NormalsRequest& request,
                                       std::string& reason) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = host.CurrentFolder().Open(request.file, OpenMode::kRead, file)) {
    reason = std::strerror(failure);
    return std::nullopt;
  }
  InputLines lines(std::move(file));
  NceiNormals normals(request.station);
  // The reason is tested before Next, so no further line is taken once one has failed. It must be
  // empty on entry, or nothing is read and the result is none.
  for (std::string_view line; reason.empty() && lines.Next(line);) normals.ReadLine(line, reason);
  if (reason.empty() && lines.failure()) reason = std::strerror(lines.failure());
  if (reason.empty() && lines.too_long()) reason = "a line too long";
  auto read = reason.empty() ? normals.Finish(reason) : std::nullopt;
  if (!read) {
    reason = ShownName(reason);
    return std::nullopt;
  }
  read->source = std::string(BaseName(request.file));
  return read;
}

DaysAndNormals ReadDaysAndNormals(CommandHost& host, std::string_view file,
                                  const std::optional<NormalsRequest>& request, DiaryDays& days) {
  DaysAndNormals read;
  const bool from_file = request && !request->from_diary;
  if (from_file) {
    std::string reason;
    read.normals = ReadNormalsFile(host, *request, reason);
    if (!read.normals) {
      read.days_read.stopped = FileFailed(host, request->file, reason);
      return read;
    }
  }
  read.days_read = ReadDiaryDays(host, file, days);
  // When the reading of the diary stopped, normals stays unset, just as when none were asked for;
  // days_read.stopped tells the two apart.
  if (!read.days_read.stopped && request && request->from_diary) {
    read.normals = DiaryNormals(days, request->first_year, request->last_year);
  }
  return read;
}

}  // namespace nimbrel
