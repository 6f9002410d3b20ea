#include "platform/folder_in_making.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/end_signals_held.h"
#include "platform/random_letters.h"

namespace nimbrel {
namespace {

constexpr std::string_view kTemporaryStart = ".nimbrel-";
// Names taken by another program before a free one is given up on.
constexpr int kMostNamesTried = 100;

// The folder in making while an end signal may come, for its handler.
const char* volatile in_making_temporary = nullptr;
const char* volatile in_making_path = nullptr;

// An end signal puts the folder in place, then ends the program by it.
extern "C" void PutInPlaceAndEnd(int signal_number) {
  if (in_making_temporary != nullptr) ::rename(in_making_temporary, in_making_path);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// `path` without the slashes at its end: "site/" is "site".
std::string WithoutEndSlashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return std::string(path);
}

// The folder `path` is in, with its slash: "" for a name alone.
std::string_view FolderPartOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<FolderInMaking> FolderInMaking::Make(std::string_view path, int& failure) {
  // A signal that comes before the folder's handling is set acts after.
  const EndSignalsHeld held;
  std::string whole = WithoutEndSlashes(path);
  RandomLetters letters;
  for (int tried = 0; tried < kMostNamesTried; ++tried) {
    std::string temporary(FolderPartOf(whole));
    temporary.append(kTemporaryStart);
    letters.AppendTo(temporary);
    if (::mkdir(temporary.c_str(), 0777) == 0) {
      return std::unique_ptr<FolderInMaking>(
          new FolderInMaking(std::move(whole), std::move(temporary)));
    }
    if (errno != EEXIST) break;
  }
  failure = errno;
  return nullptr;
}

FolderInMaking::FolderInMaking(std::string path, std::string temporary)
    : path_(std::move(path)), temporary_(std::move(temporary)) {
  const EndSignalsHeld held;
  in_making_temporary = temporary_.c_str();
  in_making_path = path_.c_str();
  struct sigaction handler {};
  handler.sa_handler = PutInPlaceAndEnd;
  sigemptyset(&handler.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
    ::sigaction(kEndSignals[i], nullptr, &before_[i]);
    // A signal the program was started to ignore stays ignored.
    if (before_[i].sa_handler != SIG_IGN) ::sigaction(kEndSignals[i], &handler, nullptr);
  }
}

FolderInMaking::~FolderInMaking() {
  PutInPlace({});
}

int FolderInMaking::PutInPlace(const std::vector<std::string>& names) {
  if (in_place_) return 0;
  // A signal that comes now acts once the folder is in place.
  const EndSignalsHeld held;
  in_place_ = true;
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
    ::sigaction(kEndSignals[i], &before_[i], nullptr);
  }
  in_making_temporary = nullptr;
  if (::rename(temporary_.c_str(), path_.c_str()) == 0) return 0;
  if (errno != EEXIST && errno != ENOTEMPTY) {
    const int failure = errno;
    ::rmdir(temporary_.c_str());
    return failure;
  }
  int failure = 0;
  for (const std::string& name : names) {
    const std::string from = temporary_ + "/" + name;
    if (::rename(from.c_str(), (path_ + "/" + name).c_str()) != 0 && failure == 0) failure = errno;
  }
  ::rmdir(temporary_.c_str());
  return failure;
}

}  // namespace nimbrel
