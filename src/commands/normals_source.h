// The normals a summary sets its figures against, as --normals names them:
// the diary's own years, or a file of a station's published normals.
#pragma once

#include <optional>
#include <string>

#include "commands/command_host.h"
#include "commands/given_words.h"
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
// The normals of the file `request` names into `normals`, read before the
// diary: nothing to do for none or for the diary's own, which need its
// days. The exit status: a file that cannot be read is said.
int NormalsBeforeTheDiary(CommandHost& host, const std::optional<NormalsRequest>& request,
                          std::optional<Normals>& normals);

}  // namespace nimbrel
