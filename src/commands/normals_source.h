// The normals a summary sets its figures against, as --normals names them:
// the diary's own years, or a file of a station's published normals.
#pragma once

#include <optional>

#include "commands/command_run.h"
#include "figures/normals.h"

namespace nimbrel {

// What --normals, --normals-years and --station ask for.
struct NormalsRequest {
  bool from_diary = false;
  std::string_view file;  // of published normals, when not from the diary
  std::optional<int> first_year, last_year;
  std::optional<std::string> station;
};

// None when --normals is not given; a usage error of the run when a word
// does not read.
std::optional<NormalsRequest> ReadNormalsRequest(CommandRun& run);

// The normals of a file; none, with the failure said, when it cannot be
// read or holds none.
std::optional<Normals> ReadNormalsFile(CommandRun& run, CommandHost& host,
                                       const NormalsRequest& request);

}  // namespace nimbrel
