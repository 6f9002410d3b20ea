#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "console/end_request.h"
#include "platform/end_signals_held.h"
#include "platform/name_in_other_case.h"

namespace nimbrel {

namespace {

class PosixFile final : public OpenFile {
 public:
  PosixFile(int fd, std::string path, const struct stat& info, bool created, bool append_only,
            std::chrono::milliseconds lock_wait)
      : fd_(fd),
        path_(std::move(path)),
        device_(info.st_dev),
        inode_(info.st_ino),
        created_(created),
        append_only_(append_only),
        appending_(append_only),
        regular_(S_ISREG(info.st_mode)),
        folder_unsynced_(created),
        lock_wait_(lock_wait) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  int ReadAt(std::uint64_t offset, std::span<char> into, std::size_t& got) override {
    got = 0;
    while (got < into.size()) {
      const ssize_t n = ReadSome(offset + got, into.subspan(got));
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
    // A file opened to append writes every write at its end, offset or not.
    if (const int failure = SetAppending(append_only_)) return failure;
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

  int Append(std::string_view bytes, std::uint64_t& from, std::uint64_t& to) override {
    if (const int failure = SetAppending(true)) return failure;
    const off_t before = ::lseek(fd_, 0, SEEK_END);
    if (before < 0) return errno;
    from = to = static_cast<std::uint64_t>(before);
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return ENOSPC;
      // The file's offset after a write to append is where the write ended.
      const off_t after = ::lseek(fd_, 0, SEEK_CUR);
      if (after < 0) return errno;
      to = static_cast<std::uint64_t>(after);
      if (done == 0) from = to - static_cast<std::uint64_t>(n);
      done += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int Truncate(std::uint64_t size) override {
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? 0 : errno;
  }

  int Sync() override {
    if (::fsync(fd_) != 0) return errno;
    if (!folder_unsynced_) return 0;
    if (const int failure = SyncFolder()) return failure;
    folder_unsynced_ = false;
    return 0;
  }

  // Asks for the lock again and again rather than waiting inside flock,
  // so a request to end the program ends the wait at once: a program that
  // never lets go of the file makes the step fail with EWOULDBLOCK once the
  // wait is over.
  int Lock() override {
    const auto give_up = std::chrono::steady_clock::now() + lock_wait_;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return errno;
      if (std::chrono::steady_clock::now() >= give_up) return EWOULDBLOCK;
      EndIfRequested();
      std::this_thread::sleep_for(kLockPoll);
    }
    end_held_.emplace();
    return 0;
  }

  int Unlock() override {
    int failure = 0;
    while (::flock(fd_, LOCK_UN) != 0) {
      if (errno != EINTR) {
        failure = errno;
        break;
      }
    }
    end_held_.reset();
    return failure;
  }

  int StillNamed(bool& named) override {
    named = false;
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    named = info.st_dev == device_ && info.st_ino == inode_;
    return 0;
  }

  bool Created() const override { return created_; }

  int RemoveName() override {
    bool named = false;
    if (const int failure = StillNamed(named)) return failure;
    if (named && ::unlink(path_.c_str()) != 0) return errno;
    return 0;
  }

  bool AppendOnly() const override { return append_only_; }

  bool Regular() const override { return regular_; }

  int Identify(FileIdentity& identity) override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return errno;
    identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    return 0;
  }

 private:
  static constexpr std::chrono::milliseconds kLockPoll{10};

  // Reads at `offset`. A pipe or a terminal has no offsets (ESPIPE); it is
  // read as it comes instead, which serves every reader that reads front
  // to back: each read starts where the one before it ended.
  ssize_t ReadSome(std::uint64_t offset, std::span<char> into) {
    ssize_t n = -1;
    if (!in_sequence_) {
      n = ::pread(fd_, into.data(), into.size(), static_cast<off_t>(offset));
      in_sequence_ = n < 0 && errno == ESPIPE;
    }
    if (in_sequence_) {
      if (offset != read_end_) {
        errno = ESPIPE;
        return -1;
      }
      n = ::read(fd_, into.data(), into.size());
    }
    if (n > 0) read_end_ = offset + static_cast<std::uint64_t>(n);
    return n;
  }

  // Whether every write goes to the file's end (O_APPEND), as a write that
  // follows whatever others appended must, and a write at an offset must not.
  int SetAppending(bool appending) {
    if (appending == appending_) return 0;
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0) return errno;
    if (::fcntl(fd_, F_SETFL, appending ? flags | O_APPEND : flags & ~O_APPEND) != 0) return errno;
    appending_ = appending;
    return 0;
  }

  // The new file's name in the current folder, made safe on the disk.
  static int SyncFolder() {
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return errno;
    const int failure = ::fsync(folder) == 0 ? 0 : errno;
    ::close(folder);
    return failure;
  }

  int fd_;
  std::string path_;  // the name it was opened by
  dev_t device_;
  ino_t inode_;
  bool created_;
  bool append_only_;
  bool appending_;  // O_APPEND is set
  bool regular_;
  bool folder_unsynced_;  // a file this program created, its folder not yet flushed
  std::chrono::milliseconds lock_wait_;
  bool in_sequence_ = false;    // a pipe or terminal, read as it comes
  std::uint64_t read_end_ = 0;  // where the last read ended
  // While the lock is held; the file is closed before it goes.
  std::optional<EndSignalsHeld> end_held_;
};

int OpenFlags(OpenMode mode) {
  return mode == OpenMode::kRead ? O_RDONLY | O_CLOEXEC : O_RDWR | O_CLOEXEC;
}

// Opens without waiting: a FIFO in the file's place would otherwise hold the
// program, deaf to every key and signal, until something wrote to it. The
// file then reads and writes as any other.
int OpenAtOnce(const std::string& path, int flags, mode_t mode = 0) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK, mode);
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Opens an existing file. One marked append-only opens for writing only to
// append; it then takes new lines at its end and nothing else.
int OpenExisting(const std::string& path, OpenMode mode, bool& append_only) {
  int fd = OpenAtOnce(path, OpenFlags(mode));
  if (fd < 0 && errno == EPERM && mode == OpenMode::kCreateOrOpen) {
    fd = OpenAtOnce(path, OpenFlags(mode) | O_APPEND);
    append_only = fd >= 0;
  }
  return fd;
}

}  // namespace

int PosixFileSystem::Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) {
  std::string path(name);
  bool append_only = false;
  int fd = OpenExisting(path, mode, append_only);
  bool created = false;
  if (fd < 0 && errno == ENOENT) {
    if (auto other = NameInOtherCase(path)) {
      path = *other;
      fd = OpenExisting(path, mode, append_only);
    } else if (mode == OpenMode::kCreateOrOpen) {
      fd = OpenAtOnce(path, OpenFlags(mode) | O_CREAT | O_EXCL, 0666);
      created = fd >= 0;
      // Made meanwhile by another program: open the one it made.
      if (fd < 0 && errno == EEXIST) fd = OpenExisting(path, mode, append_only);
    } else {
      errno = ENOENT;
    }
  }
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int failure = errno;
    ::close(fd);
    return failure;
  }
  // A folder opens for reading but is no file to read; a FIFO or a device
  // may never end, or never answer.
  if (S_ISDIR(info.st_mode) || (kinds_ == FileKinds::kRegularOnly && !S_ISREG(info.st_mode))) {
    ::close(fd);
    return S_ISDIR(info.st_mode) ? EISDIR : ESPIPE;
  }
  file = std::make_unique<PosixFile>(fd, path, info, created, append_only, lock_wait_);
  return 0;
}

}  // namespace nimbrel
