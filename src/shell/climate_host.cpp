#include "shell/climate_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include "climate/diary_records.h"

namespace nimbrel {
namespace {

// Writes to a file descriptor, all of it or not at all.
class DescriptorSink : public TextSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  int Write(std::string_view text) override {
    while (!text.empty()) {
      const ssize_t n = ::write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return ENOSPC;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
  }

 protected:
  int fd_;
};

// A file the command writes, such as a chart, at exactly the path given:
// an existing file of that name is replaced, one whose name differs only
// in case is left alone.
class NewFile : public DescriptorSink {
 public:
  NewFile(int fd, std::string path) : DescriptorSink(fd), path_(std::move(path)) {}
  ~NewFile() override { ::close(fd_); }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Only a plain file is removed: a device such as /dev/full, or a pipe,
  // is no file this command made.
  void Discard() override {
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path_.c_str());
  }

 private:
  std::string path_;
};

}  // namespace

StandardClimateHost::StandardClimateHost(FileSystem& files)
    : files_(files), standard_output_(std::make_unique<DescriptorSink>(STDOUT_FILENO)) {}

std::unique_ptr<RecordSource> StandardClimateHost::OpenDiary(std::string_view path,
                                                             std::string& reason) {
  // "-" is standard input, as for most Unix tools.
  return OpenDiaryRecords(files_, path == "-" ? "/dev/stdin" : path, reason);
}

std::unique_ptr<TextSink> StandardClimateHost::CreateFile(std::string_view path,
                                                          std::string& reason) {
  std::string name(path);
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<NewFile>(fd, std::move(name));
}

TextSink& StandardClimateHost::StandardOutput() {
  return *standard_output_;
}

std::chrono::year_month_day StandardClimateHost::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {std::chrono::year(local.tm_year + 1900),
          std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
          std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

void StandardClimateHost::Complain(std::string_view line) {
  DescriptorSink(STDERR_FILENO).Write(line);
}

}  // namespace nimbrel
