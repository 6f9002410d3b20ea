#include "platform/page_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/end_signals_held.h"
#include "platform/folder_in_making.h"
#include "platform/name_in_other_case.h"
#include "platform/output_file.h"
#include "platform/random_letters.h"
#include "platform/write_all.h"

namespace nimbrel {
namespace {

// A new page's temporary name: this, then random letters and digits.
constexpr std::string_view kTemporaryStart = "/.nimbrel-";
// A file made by this open alone, where no file or link was.
constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
// Names taken by another program before a free one is given up on.
constexpr int kMostNamesTried = 100;

PageStamp StampOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

class PosixPageFolder final : public PageFolder {
 public:
  // A folder there before, or one just made under its own name.
  PosixPageFolder(std::string path, bool made) : path_(std::move(path)) {
    if (made) put_.emplace();
  }
  // A new folder, filled under a temporary name until it is put in place.
  explicit PosixPageFolder(std::unique_ptr<FolderInMaking> making)
      : path_(making->temporary()), making_(std::move(making)) {
    put_.emplace();
  }
  ~PosixPageFolder() override { PutInPlace(); }

  int PutInPlace() override {
    if (!making_) return 0;
    return making_->PutInPlace(std::vector<std::string>(put_->begin(), put_->end()));
  }

  std::optional<std::string> Page(std::string_view name) override {
    if (!MayHold(name)) return std::nullopt;
    const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadRegular(fd);
    ::close(fd);
    return bytes;
  }

  std::optional<PageStamp> Stamp(std::string_view name) override {
    if (!MayHold(name)) return std::nullopt;
    struct stat info {};
    if (const auto looked = looked_.find(std::string(name)); looked != looked_.end()) {
      info = looked->second;
      looked_.erase(looked);
    } else if (::lstat(PathOf(name).c_str(), &info) != 0) {
      return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    return StampOf(info);
  }

  std::optional<std::size_t> FirstThatIs(std::span<const std::string> names,
                                         FileIdentity file) override {
    for (std::size_t at = 0; at < names.size(); ++at) {
      if (MayHold(names[at]) && IdentityOf(names[at]) == file) return at;
    }
    return std::nullopt;
  }

  int Put(std::string_view name, std::string_view bytes, PageStamp& stamp) override {
    // An interrupt while the page is written acts once it is in place or
    // gone, so no half page is left beside the others.
    const EndSignalsHeld held;
    const std::string path = PathOf(name);
    // In a folder still being made a page is written at its own name, where
    // nothing is; elsewhere at a new name, then renamed over what is there.
    std::string written = path;
    int fd = making_ ? ::open(path.c_str(), kNewFile, 0666) : -1;
    if (fd < 0) {
      if (making_ && errno != EEXIST) return errno;
      fd = NewTemporary(written);
      if (fd < 0) return errno;
    }
    int failure = WriteAll(fd, bytes);
    // The rename keeps the file's time, so it is known before.
    struct stat info {};
    if (failure == 0 && ::fstat(fd, &info) != 0) failure = errno;
    stamp = StampOf(info);
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && written != path && ::rename(written.c_str(), path.c_str()) != 0) {
      failure = errno;
    }
    if (failure != 0) {
      ::unlink(written.c_str());
      return failure;
    }
    if (put_) put_->emplace(name);
    looked_.erase(std::string(name));
    return 0;
  }

 private:
  std::string PathOf(std::string_view name) const { return PathInFolder(path_, name); }

  // Which file `name` is, as IdentityInAnyCase finds it: most names hold a
  // file of their own, whose state is kept for its stamp; a name that holds
  // nothing is looked for in another case among the folder's names, read
  // once for all.
  std::optional<FileIdentity> IdentityOf(const std::string& name) {
    const std::string path = PathOf(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
      looked_[name] = info;
      if (S_ISLNK(info.st_mode)) return IdentityInAnyCase(path);
      return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                          static_cast<std::uint64_t>(info.st_ino)};
    }
    if (errno != ENOENT) return IdentityInAnyCase(path);
    if (!folded_read_) {
      folded_ = FoldedNamesIn(path_);
      folded_read_ = true;
    }
    if (folded_ && !folded_->contains(FoldedName(name))) return std::nullopt;
    return IdentityInAnyCase(path);
  }

  // Whether the name may hold a file: any in a folder there before; in a
  // folder made by this run, one a page has been put at since.
  bool MayHold(std::string_view name) const { return !put_ || put_->contains(std::string(name)); }

  // A new file of a name no other holds, made only by this open, with the
  // permissions a new file gets under the umask, so a web server may read
  // it; its path in `temporary`. Or -1 with errno set.
  int NewTemporary(std::string& temporary) {
    for (int tried = 0; tried < kMostNamesTried; ++tried) {
      temporary.assign(path_).append(kTemporaryStart);
      letters_.AppendTo(temporary);
      const int fd = ::open(temporary.c_str(), kNewFile, 0666);
      if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
  }

  static std::optional<std::string> ReadRegular(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t read = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) return std::nullopt;
      got += static_cast<std::size_t>(read);
    }
    return bytes;
  }

  std::string path_;
  // In a folder made by this run, the names pages have been put at; none
  // for a folder there before.
  std::optional<std::unordered_set<std::string>> put_;
  std::unique_ptr<FolderInMaking> making_;  // a new folder's, until it is in place
  // Each page's own file as FirstThatIs found it, until its stamp is taken.
  std::unordered_map<std::string, struct stat> looked_;
  // The folded names of the folder, once read; none when it could not be.
  bool folded_read_ = false;
  std::optional<std::unordered_set<std::string>> folded_;
  RandomLetters letters_;
};

}  // namespace

std::unique_ptr<PageFolder> OpenPageFolderAt(std::string_view path, int& failure) {
  const std::string name(path);
  struct stat there {};
  if (::lstat(name.c_str(), &there) != 0 && errno == ENOENT) {
    std::unique_ptr<FolderInMaking> making = FolderInMaking::Make(name, failure);
    if (!making) return nullptr;
    return std::make_unique<PosixPageFolder>(std::move(making));
  }
  const bool made = ::mkdir(name.c_str(), 0777) == 0;
  if (!made && errno != EEXIST) {
    failure = errno;
    return nullptr;
  }
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    failure = errno;
    return nullptr;
  }
  if (!S_ISDIR(info.st_mode)) {
    failure = ENOTDIR;
    return nullptr;
  }
  if (::access(name.c_str(), W_OK | X_OK) != 0) {
    failure = errno;
    return nullptr;
  }
  return std::make_unique<PosixPageFolder>(name, made);
}

std::string PathInFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path.append(name);
}

}  // namespace nimbrel
