// A host for the forecast and calculator commands in tests: the standard
// streams kept in texts, the city file's folder in memory, a recording
// printer and a fixed date. No diary, and no file to write.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_host.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"
#include "support/text_into.h"

namespace nimbrel::testing {

class ReadingsHost final : public CommandHost {
 public:
  std::unique_ptr<RecordSource> OpenDiary(std::string_view, std::string& reason) override {
    reason = "No such file or directory";
    return nullptr;
  }
  bool IsTheDiary(std::string_view) override { return false; }
  std::unique_ptr<NewFile> CreateFile(std::string_view, std::string& reason) override {
    reason = "Permission denied";
    return nullptr;
  }
  TextSink& StandardOutput() override { return output_; }
  void Complain(std::string_view line) override { error += line; }
  std::chrono::year_month_day Today() override { return std::chrono::year(2026) / 12 / 21; }
  FileSystem& CurrentFolder() override { return files; }
  Printer& SystemPrinter() override { return printer; }

  std::string output;
  std::string error;
  MemoryFiles files;
  RecordingPrinter printer;

 private:
  TextInto output_{output};
};

// Runs `command` with `words` (the words after its name) on `host`.
template <typename Command>
int RunCommandWith(Command command, ReadingsHost& host, const std::vector<std::string>& words) {
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  return command(arguments, host);
}

// `text` cut at its line feeds; a last line feed ends the last line.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace nimbrel::testing
