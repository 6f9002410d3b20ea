#include "shell/climate_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "climate/diary_records.h"

namespace nimbrel {
namespace {

// Writes to a file descriptor, all of it or not at all.
class DescriptorSink : public TextSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  bool Write(std::string_view text) override {
    while (!text.empty()) {
      const ssize_t n = ::write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

 private:
  int fd_;
};

// A new file, written from its start and made safe on the disk at the end.
class FileSink : public TextSink {
 public:
  explicit FileSink(std::unique_ptr<OpenFile> file) : file_(std::move(file)) {}
  ~FileSink() override { file_->Sync(); }
  bool Write(std::string_view text) override {
    if (file_->WriteAt(written_, text) != 0) return false;
    written_ += text.size();
    return true;
  }

 private:
  std::unique_ptr<OpenFile> file_;
  std::uint64_t written_ = 0;
};

}  // namespace

StandardClimateHost::StandardClimateHost(FileSystem& files)
    : files_(files), standard_output_(std::make_unique<DescriptorSink>(STDOUT_FILENO)) {}

std::unique_ptr<RecordSource> StandardClimateHost::OpenDiary(std::string_view path,
                                                             std::string& reason) {
  return OpenDiaryRecords(files_, path, reason);
}

std::unique_ptr<TextSink> StandardClimateHost::CreateFile(std::string_view path,
                                                          std::string& reason) {
  std::unique_ptr<OpenFile> file;
  int failure = files_.Open(path, OpenMode::kCreateOrOpen, file);
  if (failure == 0) failure = file->Truncate(0);
  if (failure != 0) {
    reason = std::strerror(failure);
    return nullptr;
  }
  return std::make_unique<FileSink>(std::move(file));
}

TextSink& StandardClimateHost::StandardOutput() {
  return *standard_output_;
}

void StandardClimateHost::Complain(std::string_view line) {
  DescriptorSink(STDERR_FILENO).Write(line);
}

}  // namespace nimbrel
