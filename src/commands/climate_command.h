// The three commands that read the diary without the full screen:
// `summary`, `export` and `chart`. They write to standard output (the
// chart also to a file) and report on standard error as "nimbrel: ...".
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "commands/record_source.h"
#include "commands/text_output.h"

namespace nimbrel {

// What the commands need from outside: the diary, the two standard streams
// and files to write.
class CommandHost {
 public:
  virtual ~CommandHost() = default;
  // The diary at `path`; on failure nothing, with the system's reason.
  virtual std::unique_ptr<RecordSource> OpenDiary(std::string_view path, std::string& reason) = 0;
  // A new file at `path`, replacing one there; on failure nothing, with why.
  virtual std::unique_ptr<TextSink> CreateFile(std::string_view path, std::string& reason) = 0;
  virtual TextSink& StandardOutput() = 0;
  virtual void Complain(std::string_view line) = 0;
};

// The exit statuses of the commands.
inline constexpr int kDoneStatus = 0;
inline constexpr int kFileStatus = 1;
inline constexpr int kUsageStatus = 2;

// `arguments` follow the command's name.
int RunSummary(std::span<const std::string_view> arguments, CommandHost& host);
int RunExport(std::span<const std::string_view> arguments, CommandHost& host);
int RunChart(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
