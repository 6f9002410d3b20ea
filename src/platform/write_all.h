// Writing a whole text to a file descriptor, however many calls it takes.
#pragma once

#include <string_view>

namespace nimbrel {

// Writes all of `bytes` to `fd`, going on after an interrupted call: 0, or
// the errno value of the failure (ENOSPC for a write that took nothing).
int WriteAll(int fd, std::string_view bytes);

}  // namespace nimbrel
