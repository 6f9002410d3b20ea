// Every record of the diary in file order, corrected days included, as CSV
// rows or as a JSON array: its number, its date when it reads, and its ten
// stored texts without their surrounding blanks.
#pragma once

#include <string>

#include "commands/text_output.h"
#include "console/json_writer.h"
#include "diary_file/diary_record.h"

namespace nimbrel {

enum class ExportFormat { kCsv, kJson };

class RecordExport {
 public:
  // Nothing is written until the first record or Finish.
  RecordExport(ExportFormat format, TextOutput& out);
  // `record`, the `number`th in the file.
  void Add(const RecordTexts& record, std::size_t number);
  // Closes the JSON array; the heading alone when no record came.
  void Finish();
  std::size_t records() const { return records_; }

 private:
  void Start();
  void AddCsv(const RecordTexts& record, const std::string& date);
  void AddJson(const RecordTexts& record, const std::string& date);

  ExportFormat format_;
  TextOutput& out_;
  std::size_t records_ = 0;
  std::size_t number_ = 0;  // of the record being written
  JsonWriter json_{out_.gathered()};
};

}  // namespace nimbrel
