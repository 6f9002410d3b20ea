// What the commands need from outside: the diary, the two standard streams,
// files to write, and for the forecast the date, the city file's folder and
// the printer. The real system is one host, the tests' memory another.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/record_source.h"
#include "commands/text_output.h"
#include "platform/files.h"
#include "platform/page_folder.h"
#include "platform/printer.h"

namespace nimbrel {

// A file a command writes, such as a chart: under its name only once
// PutInPlace says so; when it goes without, the file that was there before
// stays as it was.
class NewFile : public TextSink {
 public:
  // 0, or the errno value of the failure.
  virtual int PutInPlace() = 0;
};

class CommandHost {
 public:
  virtual ~CommandHost() = default;
  // The diary at `path`; on failure nothing, with the system's reason.
  virtual std::unique_ptr<RecordSource> OpenDiary(std::string_view path, std::string& reason) = 0;
  // Whether `path` names the diary opened last, through any link, or names
  // no file while one whose name differs from it only in case is that diary.
  virtual bool IsTheDiary(std::string_view path) = 0;
  // The place in `names`, each a page of `folder`, of the first that
  // IsTheDiary would take for the diary; nothing when none is.
  virtual std::optional<std::size_t> TheDiaryAmong(PageFolder& folder,
                                                   std::span<const std::string> names) = 0;
  // A new file for `path`; on failure nothing, with why.
  virtual std::unique_ptr<NewFile> CreateFile(std::string_view path, std::string& reason) = 0;
  // The folder of pages at `path`, made when missing; on failure nothing,
  // with why.
  virtual std::unique_ptr<PageFolder> OpenPageFolder(std::string_view path,
                                                     std::string& reason) = 0;
  virtual TextSink& StandardOutput() = 0;
  virtual void Complain(std::string_view line) = 0;
  // Today's date where the program runs.
  virtual std::chrono::year_month_day Today() = 0;
  // The files of the current folder, as the full-screen program opens them.
  virtual FileSystem& CurrentFolder() = 0;
  // Whether standard error is a terminal, where a long run shows progress;
  // never, but on the real system.
  virtual bool ErrorIsTerminal() { return false; }
  // From now on a reader gone from standard output fails the write, which
  // the command then reports, rather than ending the program without a word.
  virtual void ReportClosedOutput() {}
  virtual Printer& SystemPrinter() = 0;
};

}  // namespace nimbrel
