// nimbrel site: the diary as a static web site in a folder.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "commands/normals_source.h"
#include "console/unit_conversions.h"
#include "figures/diary_days.h"

namespace nimbrel {

namespace site_command {

// What the words of site ask for.
struct Request {
  std::string folder;  // where the pages go
  Units units = Units::kUs;
  DegreeDayRule degree_days = DegreeDayRule::kExactMean;
  std::optional<NormalsRequest> normals;  // the normals to set the figures against
  std::string file;                       // the diary
};

// The request of the words after the command's name, its help, or a usage
// error; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The pages of the diary put in the folder, those that changed; the exit
// status.
int Run(const Request& request, CommandHost& host);

}  // namespace site_command

// Both, for the words after the command's name.
int RunSite(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
