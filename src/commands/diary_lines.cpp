#include "commands/diary_lines.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "commands/diary_source.h"
#include "diary_file/diary_record.h"
#include "figures/day_reading.h"

namespace nimbrel {

namespace {

constexpr std::string_view kNotRegular = "not a regular file";

// Why adding failed, in words: the lock's wait that ran out (the failure of
// a lock that would block) is another program's doing, not the file's.
std::string AppendFailure(int failure) {
  return failure == EWOULDBLOCK ? "another program holds the diary's lock" : std::strerror(failure);
}

// Opens the diary for adding and runs `append` on it.
template <typename Append>
bool OpenAndAppend(FileSystem& files, std::string_view path, std::string& reason, Append append) {
  std::unique_ptr<OpenFile> file;
  int failure = files.Open(path, OpenMode::kCreateOrOpen, file);
  if (failure == 0 && !file->Regular()) {
    reason = kNotRegular;
    return false;
  }
  if (failure == 0) failure = append(file).errno_value;
  if (failure != 0) reason = AppendFailure(failure);
  return failure == 0;
}

}  // namespace

std::optional<std::string> DiaryKindProblem(FileSystem& files, std::string_view path) {
  std::unique_ptr<OpenFile> file;
  const int failure = files.Open(path, OpenMode::kRead, file);
  if (failure == 0 && !file->Regular()) return std::string(kNotRegular);
  return std::nullopt;
}

bool ReadDiaryHeld(FileSystem& files, std::string_view path, DiaryHeld& held, std::string& reason) {
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(path, OpenMode::kRead, file)) {
    if (failure == ENOENT) return true;  // no diary yet: no date to skip
    reason = std::strerror(failure);
    return false;
  }
  if (!file->Regular()) {
    reason = kNotRegular;
    return false;
  }
  return ReadDiaryHeld(*file, held, reason);
}

bool ReadDiaryHeld(OpenFile& file, DiaryHeld& held, std::string& reason) {
  const std::unique_ptr<RecordSource> records = ReadDiaryRecords(file);
  RecordTexts record;
  while (records->Next(record)) {
    if (const auto date = ReadDate(record)) held.dates.Add(*date);
  }
  held.passed = records->Passed();
  // A record cut short at the end holds no date to skip; a file that fails
  // to read could hold any.
  if (records->ReadFailed()) reason = records->Problem();
  return !records->ReadFailed();
}

std::string ListingsStopAt(std::string_view passed) {
  return std::string(passed) + ", where the diary's listings stop";
}

bool AddToDiary(FileSystem& files, std::string_view path, LinePieces& lines, std::string& reason) {
  return OpenAndAppend(files, path, reason, [&](std::unique_ptr<OpenFile>& file) {
    return AppendLines(files, path, file, lines, kFileOrder.size());
  });
}

namespace {

// One line, after a look under the lock at the bad records of the diary.
class LookedOverLine : public LinePieces {
 public:
  explicit LookedOverLine(std::string_view line) : line_(line) {}

  int Start(OpenFile& file) override {
    DiaryHeld held;
    if (!ReadDiaryHeld(file, held, problem_)) return EIO;
    passed_ = std::move(held.passed);
    return 0;
  }
  bool Next(std::string& piece) override {
    if (given_) return false;
    piece.append(line_);
    given_ = true;
    return true;
  }

  std::vector<std::string>& passed() { return passed_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string_view line_;
  bool given_ = false;
  std::vector<std::string> passed_;
  std::string problem_;
};

}  // namespace

bool AddLineToDiary(FileSystem& files, std::string_view path, std::string_view line,
                    std::vector<std::string>& passed, std::string& reason) {
  LookedOverLine looked(line);
  const bool added = AddToDiary(files, path, looked, reason);
  if (!looked.problem().empty()) reason = looked.problem();
  passed = std::move(looked.passed());
  return added;
}

}  // namespace nimbrel
