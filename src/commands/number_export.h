// Every record of the diary in file order as numbers a spreadsheet reads:
// the date in ISO form, each reading a number in the units asked for or
// nothing, a trace as precipitation 0 with `trace` true, and snow as true,
// false or nothing. CSV rows, or a JSON object of the units and the records.
#pragma once

#include <string>

#include "commands/export_output.h"
#include "commands/text_output.h"
#include "console/json_writer.h"
#include "console/unit_conversions.h"
#include "diary_file/diary_record.h"

namespace nimbrel {

class NumberExport {
 public:
  // Nothing is written until the first record or Finish.
  NumberExport(ExportFormat format, Units units, TextOutput& out);
  // `record`, the `number`th in the file.
  void Add(const RecordTexts& record, std::size_t number);
  // Closes the JSON document; the heading alone when no record came.
  void Finish();
  std::size_t records() const { return records_; }

 private:
  void Start();

  ExportFormat format_;
  Units units_;
  TextOutput& out_;
  std::size_t records_ = 0;
  JsonWriter json_{out_.gathered()};
};

}  // namespace nimbrel
