// Every record of the diary in file order, corrected days included, as CSV
// rows or as a JSON array: its number, its date when it reads, and its ten
// stored texts without their surrounding blanks.
#pragma once

#include <array>
#include <string>

#include "commands/plain_record.h"
#include "commands/text_output.h"
#include "console/json_writer.h"
#include "diary_file/diary_record.h"
#include "fields/field_reader.h"

namespace nimbrel {

enum class ExportFormat { kCsv, kJson };

class RecordExport {
 public:
  // Nothing is written until the first record or Finish.
  RecordExport(ExportFormat format, TextOutput& out);
  // `record`, the `number`th in the file.
  void Add(const RecordTexts& record, std::size_t number);
  // The same, of a record read straight from the file's bytes.
  void Add(const PlainRecordReader& record, std::size_t number);
  // Closes the JSON array; the heading alone when no record came.
  void Finish();
  std::size_t records() const { return records_; }

 private:
  void Start();
  void AddCsv(const RecordTexts& record, const std::string& date);
  void AddJson(const RecordTexts& record, const std::string& date);
  // The row of a record whose texts need no quote, escape or conversion,
  // written whole into row_; false, with nothing written, for any other.
  bool AddWhole(const PlainRecordReader& record, std::size_t number);

  // Room for the longest row of a record read straight from the file's
  // bytes: its texts together are no longer than one field may be, and
  // what stands between them is short and written in padded pieces.
  static constexpr std::size_t kRowBytes = FieldReader::kLongestField + 1024;

  ExportFormat format_;
  TextOutput& out_;
  std::size_t records_ = 0;
  std::size_t number_ = 0;  // of the record being written
  JsonWriter json_{out_.gathered()};
  std::array<char, kRowBytes> row_;
};

}  // namespace nimbrel
