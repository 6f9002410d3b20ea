#include "platform/page_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/end_signals_held.h"
#include "platform/write_all.h"

namespace nimbrel {
namespace {

PageStamp StampOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// The permissions a new page gets: those open would give it under the
// umask, so a web server may read it.
mode_t NewPageMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

class PosixPageFolder final : public PageFolder {
 public:
  explicit PosixPageFolder(std::string path) : path_(std::move(path)), mode_(NewPageMode()) {}

  std::optional<std::string> Page(std::string_view name) override {
    const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadRegular(fd);
    ::close(fd);
    return bytes;
  }

  std::optional<PageStamp> Stamp(std::string_view name) override {
    struct stat info {};
    if (::lstat(PathOf(name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return StampOf(info);
  }

  int Put(std::string_view name, std::string_view bytes, PageStamp& stamp) override {
    // An interrupt while the page is written acts once it is in place or
    // gone, so no half page is left beside the others.
    const EndSignalsHeld held;
    std::string temporary = path_ + "/.nimbrel-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int failure = WriteAll(fd, bytes);
    if (failure == 0 && ::fchmod(fd, mode_) != 0) failure = errno;
    // The rename keeps the file's time, so it is known before.
    struct stat info {};
    if (failure == 0 && ::fstat(fd, &info) != 0) failure = errno;
    stamp = StampOf(info);
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), PathOf(name).c_str()) != 0) failure = errno;
    if (failure != 0) ::unlink(temporary.c_str());
    return failure;
  }

 private:
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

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
  mode_t mode_;
};

}  // namespace

std::unique_ptr<PageFolder> OpenPageFolderAt(std::string_view path, int& failure) {
  const std::string name(path);
  if (::mkdir(name.c_str(), 0777) != 0 && errno != EEXIST) {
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
  return std::make_unique<PosixPageFolder>(name);
}

}  // namespace nimbrel
