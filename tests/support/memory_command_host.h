// The commands' host in tests and fuzzing: the standard streams kept in
// texts, the current folder's files in memory (the diary read from them by
// the real record reader, unless the test lists its records), the files a
// command creates kept by name, a recording printer and a fixed date.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_host.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"
#include "support/text_into.h"

namespace nimbrel::testing {

// How reading a diary of listed records ends after them.
struct ListedEnd {
  std::string problem;
  bool read_failed = false;
  bool out_of_memory = false;  // the end is never found: the memory runs out
};

class MemoryCommandHost final : public CommandHost {
 public:
  // With files of its own.
  MemoryCommandHost() : files(own_files_) {}
  // With files that outlive it, shared by several runs.
  explicit MemoryCommandHost(MemoryFiles& shared) : files(shared) {}

  std::unique_ptr<RecordSource> OpenDiary(std::string_view path, std::string& reason) override;
  bool IsTheDiary(std::string_view path) override { return path == opened; }
  std::optional<std::size_t> TheDiaryAmong(PageFolder& folder,
                                           std::span<const std::string> names) override;
  std::unique_ptr<NewFile> CreateFile(std::string_view path, std::string& reason) override;
  std::unique_ptr<PageFolder> OpenPageFolder(std::string_view path, std::string& reason) override;
  TextSink& StandardOutput() override { return output_; }
  void Complain(std::string_view line) override { error += line; }
  std::chrono::year_month_day Today() override { return today; }
  FileSystem& CurrentFolder() override { return files; }
  Printer& SystemPrinter() override { return printer; }

 private:
  MemoryFiles own_files_;

 public:
  MemoryFiles& files;
  // The diary's records, in place of reading the file the command names.
  std::optional<std::vector<DiaryRecord>> records;
  ListedEnd end;              // of the listed records
  std::string opened;         // the diary's path, as the command gave it
  int write_failure = 0;      // of every file created
  bool put_in_place = false;  // whether a file whose writes fail was put in place
  std::map<std::string, std::string> created;
  // The pages of page folders by their paths ("site/index.html"), each
  // page put in order, and why a folder does not open, if it does not.
  std::map<std::string, std::string> pages;
  std::vector<std::string> pages_put;
  std::vector<std::string> pages_read;
  std::map<std::string, std::int64_t> page_times;  // when each page was put, by a clock of puts
  std::int64_t page_clock = 0;
  std::string folder_refused;
  std::string page_unwritable;  // the path of a page whose put fails, as on a full disk
  std::string output;
  std::string error;
  std::chrono::year_month_day today = std::chrono::year(2026) / 12 / 21;
  RecordingPrinter printer;

 private:
  TextInto output_{output};
};

// Runs `command` with `words` (the words after its name) on `host`.
template <typename Command>
int RunCommandWith(Command command, MemoryCommandHost& host,
                   const std::vector<std::string>& words) {
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  return command(arguments, host);
}

// `text` cut at its line feeds; a last line feed ends the last line.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace nimbrel::testing
