// The commands' outside world on the real system: the diary read through
// the host's files (so its name is found in any case), the standard
// streams, new files put in place whole, the local date and the print
// spooler.
#pragma once

#include <optional>

#include "commands/command_host.h"
#include "commands/command_line.h"
#include "platform/files.h"
#include "platform/lp_printer.h"

namespace nimbrel {

class StandardCommandHost : public CommandHost {
 public:
  explicit StandardCommandHost(FileSystem& files) : files_(files) {}
  std::unique_ptr<RecordSource> OpenDiary(std::string_view path, std::string& reason) override;
  bool IsTheDiary(std::string_view path) override;
  std::optional<std::size_t> TheDiaryAmong(PageFolder& folder,
                                           std::span<const std::string> names) override;
  std::unique_ptr<NewFile> CreateFile(std::string_view path, std::string& reason) override;
  std::unique_ptr<PageFolder> OpenPageFolder(std::string_view path, std::string& reason) override;
  TextSink& StandardOutput() override;
  void Complain(std::string_view line) override;
  std::chrono::year_month_day Today() override;
  FileSystem& CurrentFolder() override { return files_; }
  bool ErrorIsTerminal() override;
  void ReportClosedOutput() override;
  Printer& SystemPrinter() override { return printer_; }

 private:
  FileSystem& files_;
  LpPrinter printer_;
  std::optional<FileIdentity> diary_;
};

// How the program answers each command line but the full screen, on the
// real system: the status it ends with.
int Answer(const PrintText& print);
int Answer(const RunACommand& command);
int Answer(const UsageError& error);

}  // namespace nimbrel
