// The three commands that read the diary without the full screen:
// `summary`, `export` and `chart`. They write to standard output (the
// chart also to a file) and report on standard error as "nimbrel: ...".
#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "climate/stored_record.h"
#include "climate/text_output.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace nimbrel {

// What the commands need from outside: the diary, the two standard streams,
// files to write, and for the forecast the date, the city file's folder and
// the printer.
class ClimateHost {
 public:
  virtual ~ClimateHost() = default;
  // The diary at `path`; on failure nothing, with the system's reason.
  virtual std::unique_ptr<RecordSource> OpenDiary(std::string_view path, std::string& reason) = 0;
  // A new file at `path`, replacing one there; on failure nothing, with why.
  virtual std::unique_ptr<TextSink> CreateFile(std::string_view path, std::string& reason) = 0;
  virtual TextSink& StandardOutput() = 0;
  virtual void Complain(std::string_view line) = 0;
  // Today's date where the program runs.
  virtual std::chrono::year_month_day Today() = 0;
  // The files of the current folder, as the full-screen program opens them.
  virtual FileSystem& CurrentFolder() = 0;
  virtual Printer& SystemPrinter() = 0;
};

// The exit statuses of the commands.
inline constexpr int kDoneStatus = 0;
inline constexpr int kFileStatus = 1;
inline constexpr int kUsageStatus = 2;

// `arguments` follow the command's name.
int RunSummary(std::span<const std::string_view> arguments, ClimateHost& host);
int RunExport(std::span<const std::string_view> arguments, ClimateHost& host);
int RunChart(std::span<const std::string_view> arguments, ClimateHost& host);

}  // namespace nimbrel
