#include "shell/climate_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/error_codes.h"
#include "diary/diary_reader.h"

namespace nimbrel {
namespace {

// The host's files, with the diary's name standing for the file asked for.
// The first failure to open is kept for its reason.
class DiaryAt : public FileSystem {
 public:
  DiaryAt(FileSystem& files, std::string_view path) : files_(files), path_(path) {}
  int Open(std::string_view, OpenMode mode, std::unique_ptr<OpenFile>& file) override {
    failure_ = files_.Open(path_, mode, file);
    return failure_;
  }
  int failure() const { return failure_; }

 private:
  FileSystem& files_;
  std::string path_;
  int failure_ = 0;
};

// Keeps the first numbered error instead of showing a screen.
class KeptFault : public FaultSink {
 public:
  void Raise(int code, int) override {
    if (code_ == 0) code_ = code;
  }
  int code() const { return code_; }

 private:
  int code_ = 0;
};

class DiaryRecords : public RecordSource {
 public:
  DiaryRecords(FileSystem& files, std::string_view path)
      : files_(files, path), reader_(files_, faults_) {}
  bool opened() const { return files_.failure() == 0; }
  int failure() const { return files_.failure(); }

  bool Next(StoredRecord& record) override {
    if (faults_.code() != 0 || reader_.AtEnd() || faults_.code() != 0) return false;
    reader_.Read(current_);
    if (faults_.code() != 0) return false;
    ++records_;
    for (std::size_t i = 0; i < kFileOrder.size(); ++i) record[i] = current_.*kFileOrder[i];
    return true;
  }

  std::string Problem() const override {
    if (faults_.code() == 0) return {};
    if (faults_.code() == error::kInputPastEnd) {
      return "record " + std::to_string(records_ + 1) + " is cut short by the end of the file";
    }
    return "read error";
  }

 private:
  DiaryAt files_;
  KeptFault faults_;
  DiaryReader reader_;
  DiaryRecord current_;
  std::size_t records_ = 0;
};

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
  auto records = std::make_unique<DiaryRecords>(files_, path);
  if (!records->opened()) {
    reason = std::strerror(records->failure());
    return nullptr;
  }
  return records;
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
