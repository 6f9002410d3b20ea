#include "commands/normals_source.h"

#include <cstring>
#include <memory>

#include "commands/input_lines.h"
#include "commands/shown_name.h"
#include "figures/day_reading.h"
#include "station_data/ncei_normals.h"

namespace nimbrel {

std::optional<NormalsRequest> ReadNormalsRequest(CommandRun& run) {
  const auto source = run.Value("--normals");
  const auto years = run.Value("--normals-years");
  if (!source) {
    if (years) run.Misuse("--normals-years needs --normals diary");
    return std::nullopt;
  }
  NormalsRequest request;
  request.from_diary = *source == "diary";
  request.file = *source;
  if (const auto station = run.Value("--station")) request.station = std::string(*station);
  if (!years) return request;
  if (!request.from_diary) run.Misuse("--normals-years needs --normals diary");
  const std::size_t dash = years->find('-');
  request.first_year = ReadYear(years->substr(0, dash));
  request.last_year =
      dash == std::string_view::npos ? std::nullopt : ReadYear(years->substr(dash + 1));
  if (!request.first_year || !request.last_year || *request.first_year > *request.last_year ||
      years->substr(0, dash).size() != 4 || years->substr(dash + 1).size() != 4) {
    run.Misuse("not years FIRST-LAST for --normals-years: '" + ShownName(*years) + "'");
  }
  return request;
}

std::optional<Normals> ReadNormalsFile(CommandRun& run, CommandHost& host,
                                       const NormalsRequest& request) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = host.CurrentFolder().Open(request.file, OpenMode::kRead, file)) {
    run.FileFailed(request.file, std::strerror(failure));
    return std::nullopt;
  }
  InputLines lines(std::move(file));
  NceiNormals normals(request.station);
  std::string problem;
  for (std::string_view line; problem.empty() && lines.Next(line);) normals.ReadLine(line, problem);
  if (problem.empty() && lines.failure()) problem = std::strerror(lines.failure());
  if (problem.empty() && lines.too_long()) problem = "a line too long";
  auto read = problem.empty() ? normals.Finish(problem) : std::nullopt;
  if (!read) {
    run.FileFailed(request.file, ShownName(problem));
    return std::nullopt;
  }
  read->source = std::string(BaseName(request.file));
  return read;
}

}  // namespace nimbrel
