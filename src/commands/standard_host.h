// The climate commands' outside world on the real system: the diary read
// through the host's files (so its name is found in any case), the
// standard streams, and new files written at the path given.
#pragma once

#include "commands/climate_command.h"
#include "platform/files.h"

namespace nimbrel {

class StandardCommandHost : public CommandHost {
 public:
  explicit StandardCommandHost(FileSystem& files);
  std::unique_ptr<RecordSource> OpenDiary(std::string_view path, std::string& reason) override;
  std::unique_ptr<TextSink> CreateFile(std::string_view path, std::string& reason) override;
  TextSink& StandardOutput() override;
  void Complain(std::string_view line) override;

 private:
  FileSystem& files_;
  std::unique_ptr<TextSink> standard_output_;
};

}  // namespace nimbrel
