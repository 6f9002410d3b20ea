#include "platform/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace nimbrel {

namespace {

class PosixFile final : public OpenFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int ReadAt(std::uint64_t offset, std::span<char> into, std::size_t& got) override {
    got = 0;
    while (got < into.size()) {
      const ssize_t n =
          ::pread(fd_, into.data() + got, into.size() - got, static_cast<off_t>(offset + got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int Size(std::uint64_t& size) override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return errno;
    size = static_cast<std::uint64_t>(info.st_size);
    return 0;
  }

  int WriteAt(std::uint64_t offset, std::string_view bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return ENOSPC;
      done += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int Truncate(std::uint64_t size) override {
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? 0 : errno;
  }

  int Sync() override { return ::fsync(fd_) == 0 ? 0 : errno; }

 private:
  int fd_;
};

// A file in the current folder whose name matches `name` but for case, as
// files brought over from machines with upper-case names are.
std::optional<std::string> NameInOtherCase(const std::string& name) {
  DIR* folder = ::opendir(".");
  if (folder == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(folder)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(folder);
  return found;
}

int OpenFlags(OpenMode mode) {
  return mode == OpenMode::kRead ? O_RDONLY | O_CLOEXEC : O_RDWR | O_CLOEXEC;
}

}  // namespace

int PosixFileSystem::Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) {
  std::string path(name);
  int fd = ::open(path.c_str(), OpenFlags(mode));
  if (fd < 0 && errno == ENOENT) {
    if (auto other = NameInOtherCase(path)) {
      fd = ::open(other->c_str(), OpenFlags(mode));
    } else if (mode == OpenMode::kCreateOrOpen) {
      fd = ::open(path.c_str(), OpenFlags(mode) | O_CREAT, 0666);
    } else {
      errno = ENOENT;
    }
  }
  if (fd < 0) return errno;
  file = std::make_unique<PosixFile>(fd);
  return 0;
}

}  // namespace nimbrel
