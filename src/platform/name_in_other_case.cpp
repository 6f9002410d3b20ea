/*
 * Finds names regardless of case by reading folders: a single lookup scans until the first match,
 * while a set of folded names answers many lookups from one scan.
 */
#include "platform/name_in_other_case.h"

#include <dirent.h>
#include <errno.h>
#include <strings.h>

namespace nimbrel {

std::optional<std::string> NameInOtherCase(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // For "site/Index.htm" this is "site/", leaving "Index.htm" as the name; the slash stays so the
  // entry found can be appended directly.
  const std::string folder_part = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = path.substr(folder_part.size());
  DIR* folder = ::opendir(folder_part.empty() ? "." : folder_part.c_str());
  if (folder == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(folder)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = folder_part + entry->d_name;
      break;
    }
  }
  ::closedir(folder);
  return found;
}

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    // Only A to Z change, so the bytes of UTF-8 letters outside ASCII stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::optional<std::unordered_set<std::string>> FoldedNamesIn(const std::string& folder) {
  std::unordered_set<std::string> names;
  DIR* listed = ::opendir(folder.c_str());
  if (listed == nullptr && errno == ENOENT) return names;
  if (listed == nullptr) return std::nullopt;
  while (const dirent* entry = ::readdir(listed)) names.insert(FoldedName(entry->d_name));
  ::closedir(listed);
  return names;
}

}  // namespace nimbrel
