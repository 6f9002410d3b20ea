// The diary file opened for one listing, read record by record from its
// first byte. It streams the file in blocks, so a diary of any length is
// listed in the same small memory. Closed when the object goes.
//
// A record is ten fields; commas and line ends both separate fields, so a
// record may run over several lines. Blanks before a field are skipped; a
// field in double quotes runs to the next quote, commas and line ends
// included; any other field runs to a comma or line end, without its
// surrounding blanks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/fault_sink.h"
#include "diary/diary_record.h"
#include "platform/files.h"

namespace nimbrel {

class DiaryReader {
 public:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  // Opens "weather.dat"; a missing file is the trap's file-not-found case.
  DiaryReader(FileSystem& files, FaultSink& faults);

  // True at the end of the file or at a Ctrl-Z where a record would start.
  bool AtEnd();
  // Reads the next record into `record`, field by field. A file that ends
  // inside it is the trap's input-past-end case; the fields read until then
  // have their new texts.
  void Read(DiaryRecord& record);

 private:
  bool ReadField(std::string& field);
  bool QuickRecord(DiaryRecord& record);
  bool QuotedText(std::string& field);
  void BareText(std::string& field);
  void SkipBlanks();
  void SkipSeparator();
  bool HasByte();
  bool NextBlock();

  FaultSink& faults_;
  std::unique_ptr<OpenFile> file_;
  std::vector<char> block_;
  std::size_t position_ = 0;  // in block_
  std::size_t filled_ = 0;    // bytes of block_ that hold the file
  std::uint64_t next_block_offset_ = 0;
  bool file_ended_ = false;
};

}  // namespace nimbrel
