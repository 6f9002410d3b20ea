// Finding a file by a name that differs from its own only in case, as the
// files brought over from machines with upper-case names are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace nimbrel {

// A file beside `path` (in its folder, the current one for a name alone)
// whose name matches its last part but for case, named as `path` names its
// folder; nothing when there is none.
std::optional<std::string> NameInOtherCase(const std::string& path);

// `name` with its letters in lower case, as two names that differ only in
// case compare in the C locale the commands run in.
std::string FoldedName(std::string_view name);
// The folded names of the files in `folder`, read at one look, so that many
// names can be looked for in any case: none for a folder that is not
// there; nothing when it cannot be read.
std::optional<std::unordered_set<std::string>> FoldedNamesIn(const std::string& folder);

}  // namespace nimbrel
