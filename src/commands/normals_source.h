// The normals a summary sets its figures against, as --normals names them:
// the diary's own years, or a file of a station's published normals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/command_steps.h"
#include "commands/given_words.h"
#include "figures/diary_days.h"
#include "figures/normals.h"

namespace nimbrel {

// What --normals, --normals-years and --station ask for.
struct NormalsRequest {
  bool from_diary = false;
  std::string file;  // of published normals, when not from the diary
  std::optional<int> first_year, last_year;
  std::optional<std::string> station;
};

// None when --normals is not given, or the usage error of a word that does
// not read.
Checked<std::optional<NormalsRequest>> ReadNormalsRequest(const GivenWords& given);

// The normals of a file; none, with the reason, when it cannot be read or
// holds none.
std::optional<Normals> ReadNormalsFile(CommandHost& host, const NormalsRequest& request,
                                       std::string& reason);
// The diary's days and the normals its figures are set against.
struct DaysAndNormals {
  DaysRead days_read;
  std::optional<Normals> normals;
};
// The days of the diary at `file` read into `days`, with the normals
// `request` asks for: a file's read before the diary, so that one that
// cannot be read stops the command with nothing read, and the diary's own
// made from its days once they are read.
DaysAndNormals ReadDaysAndNormals(CommandHost& host, std::string_view file,
                                  const std::optional<NormalsRequest>& request, DiaryDays& days);

}  // namespace nimbrel
