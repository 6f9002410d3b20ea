// A new folder made whole before it is seen: it is filled under a
// temporary name beside the one it is for, and put in place under its own
// by one rename, with all it holds, so a reader never finds it half made.
// Should the program be asked to end meanwhile (an interrupt, a hang-up, a
// termination signal), it is put in place first, with what it holds then,
// so nothing is left hidden under the temporary name.
#pragma once

#include <csignal>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/end_signals_held.h"

namespace nimbrel {

class FolderInMaking {
 public:
  // The folder to be `path`, where nothing is yet; nothing, with the errno
  // value, when it cannot be made.
  static std::unique_ptr<FolderInMaking> Make(std::string_view path, int& failure);
  // Put in place, if it is not yet.
  ~FolderInMaking();
  FolderInMaking(const FolderInMaking&) = delete;
  FolderInMaking& operator=(const FolderInMaking&) = delete;

  // Where it is filled meanwhile.
  const std::string& temporary() const { return temporary_; }
  // Puts it in place under its name: 0, or the errno value. Should a
  // folder have come at the name meanwhile, each of `names` it holds is
  // moved into that one instead, replacing what is there by that name.
  int PutInPlace(const std::vector<std::string>& names);

 private:
  FolderInMaking(std::string path, std::string temporary);

  std::string path_;
  std::string temporary_;
  bool in_place_ = false;
  struct sigaction before_[std::size(kEndSignals)] = {};  // each end signal's handling before
};

}  // namespace nimbrel
