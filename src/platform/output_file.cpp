/*
 * Writes a command's output through a descriptor open either on the target itself or on a
 * temporary file beside it. Create chooses between the two, Write sends bytes to whichever was
 * opened, and PutInPlace, called last, flushes, closes and renames a temporary over the target.
 * Until that rename succeeds, the destructor removes the temporary. The other functions identify
 * files, write to the standard streams and set signal handling.
 */
#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/name_in_other_case.h"
#include "platform/write_all.h"

namespace nimbrel {
namespace {

// The folder part of `path`, with its slash: "" for a name alone.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The permissions of the file written in place of `path`: those of the
// file it replaces, so that a private one stays private; for a new one (or
// in place of a link), those open would give it under the umask.
mode_t ModeInPlaceOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  // The mask can be read only by setting one, so the next call puts it back; 022 gives 0644 below.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(std::string_view path) {
  struct stat info {};
  if (::stat(std::string(path).c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileIdentity> IdentityInAnyCase(std::string_view path) {
  if (auto identity = IdentityOf(path)) return identity;
  const auto other = NameInOtherCase(std::string(path));
  return other ? IdentityOf(*other) : std::nullopt;
}

std::unique_ptr<OutputFile> OutputFile::Create(std::string_view path, int& failure) {
  std::string name(path);
  struct stat info {};
  // This follows links: one to a device is written straight, while a dangling one counts as
  // missing and is later replaced.
  const bool exists = ::stat(name.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    failure = EISDIR;
    return nullptr;
  }
  if (exists && !S_ISREG(info.st_mode)) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) failure = errno;
    // The empty temporary name tells PutInPlace and the destructor to leave the target alone.
    return fd < 0 ? nullptr : std::unique_ptr<OutputFile>(new OutputFile(fd, name, {}));
  }
  // It shares the target's folder because a rename cannot cross file systems.
  std::string temporary = FolderOf(name) + ".nimbrel-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    failure = errno;
    return nullptr;
  }
  ::fchmod(fd, ModeInPlaceOf(name));
  return std::unique_ptr<OutputFile>(new OutputFile(fd, name, temporary));
}

OutputFile::OutputFile(int fd, std::string path, std::string temporary)
    : fd_(fd), path_(std::move(path)), temporary_(std::move(temporary)) {}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

int OutputFile::Write(std::string_view text) {
  return WriteAll(fd_, text);
}

int OutputFile::PutInPlace() {
  if (temporary_.empty()) return 0;
  // The flush comes before the rename, so the name does not lead to bytes still missing from the
  // disk.
  if (::fsync(fd_) != 0) return errno;
  const int closed = ::close(fd_);
  // Cleared even when the close failed, so the destructor does not close a number that may since
  // belong to another file.
  fd_ = -1;
  if (closed != 0) return errno;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) return errno;
  temporary_.clear();
  return 0;
}

int WriteToStandardOutput(std::string_view text) {
  return WriteAll(STDOUT_FILENO, text);
}

int WriteToStandardError(std::string_view text) {
  return WriteAll(STDERR_FILENO, text);
}

bool StandardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

void SetCommandSignals() {
  std::signal(SIGPIPE, SIG_DFL);
  std::signal(SIGXFSZ, SIG_IGN);
  // A blocked signal mask is inherited from the parent, and while SIGPIPE is blocked its default
  // action cannot end the command.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  ::sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
}

void ReportClosedPipes() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace nimbrel
