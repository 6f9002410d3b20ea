#include "commands/diary_source.h"

#include <cstring>

#include "diary_file/diary_reader.h"

namespace nimbrel {
namespace {

class DiaryRecords : public RecordSource {
 public:
  explicit DiaryRecords(std::unique_ptr<OpenFile> file)
      : owned_(std::move(file)), reader_(*owned_) {}
  explicit DiaryRecords(OpenFile& file) : reader_(file) {}

  bool Next(RecordTexts& record) override {
    const RecordRead read = reader_.Next(record);
    if (read == RecordRead::kRecord) return true;
    if (reader_.failure() != 0) {
      problem_ = std::strerror(reader_.failure());
    } else if (read == RecordRead::kCutShort) {
      problem_ = "record " + std::to_string(reader_.records() + 1) +
                 " is cut short by the end of the file";
    } else if (read == RecordRead::kTooLong) {
      problem_ = "record " + std::to_string(reader_.records() + 1) + ": a field longer than " +
                 std::to_string(FieldReader::kLongestField) + " bytes";
    }
    return false;
  }

  std::string Problem() const override { return problem_; }
  bool ReadFailed() const override { return reader_.failure() != 0; }

 private:
  std::unique_ptr<OpenFile> owned_;  // none when the file is another's
  DiaryReader reader_;
  std::string problem_;
};

}  // namespace

std::unique_ptr<RecordSource> ReadDiaryRecords(std::unique_ptr<OpenFile> file) {
  return std::make_unique<DiaryRecords>(std::move(file));
}

std::unique_ptr<RecordSource> ReadDiaryRecords(OpenFile& file) {
  return std::make_unique<DiaryRecords>(file);
}

}  // namespace nimbrel
