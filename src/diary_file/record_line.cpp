/*
 * Gathers views of the record's fields through the member pointers in kFileOrder, copying no text,
 * and has AppendQuotedLine put them on the end of the caller's string.
 */
#include "diary_file/record_line.h"

#include <array>
#include <string_view>

#include "fields/field_writer.h"

namespace nimbrel {

std::string RecordLine(const DiaryRecord& record) {
  std::string line;
  AppendRecordLine(record, line);
  return line;
}

void AppendRecordLine(const DiaryRecord& record, std::string& text) {
  std::array<std::string_view, kFileOrder.size()> fields;
  for (std::size_t i = 0; i < kFileOrder.size(); ++i) fields[i] = record.*kFileOrder[i];
  AppendQuotedLine(fields, text);
}

}  // namespace nimbrel
