// Finding a file by a name that differs from its own only in case, as the
// files brought over from machines with upper-case names are.
#pragma once

#include <optional>
#include <string>

namespace nimbrel {

// A file beside `path` (in its folder, the current one for a name alone)
// whose name matches its last part but for case, named as `path` names its
// folder; nothing when there is none.
std::optional<std::string> NameInOtherCase(const std::string& path);

}  // namespace nimbrel
