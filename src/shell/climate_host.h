// The climate commands' outside world on the real system: the diary read
// through the host's files (so its name is found in any case), the
// standard streams, new files written at the path given, the local date
// and the print spooler.
#pragma once

#include "climate/climate_command.h"
#include "platform/files.h"
#include "platform/lp_printer.h"

namespace nimbrel {

class StandardClimateHost : public ClimateHost {
 public:
  explicit StandardClimateHost(FileSystem& files);
  std::unique_ptr<RecordSource> OpenDiary(std::string_view path, std::string& reason) override;
  std::unique_ptr<TextSink> CreateFile(std::string_view path, std::string& reason) override;
  TextSink& StandardOutput() override;
  void Complain(std::string_view line) override;
  std::chrono::year_month_day Today() override;
  FileSystem& CurrentFolder() override { return files_; }
  Printer& SystemPrinter() override { return printer_; }

 private:
  FileSystem& files_;
  LpPrinter printer_;
  std::unique_ptr<TextSink> standard_output_;
};

}  // namespace nimbrel
