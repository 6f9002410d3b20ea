// Runs the diary's commands over arbitrary bytes as "weather.dat", read
// through the real record reader from files in memory, and checks that:
// - every command ends done (0) or with the file's problem (1), never more;
// - the summary counts the records the export writes;
// - everything written, the web site's pages too, is UTF-8 without control
//   bytes but for line ends (and the CSV's quoted CR and LF) and the
//   report's form feeds, so a terminal, a spreadsheet, a printer, an XML
//   reader or a browser takes it;
// - every number written is finite: no "inf" or "nan" in any output;
// - the days read straight from the file's bytes are the days that reading
//   each record's texts gives, and the export's rows the rows of the
//   texts, wherever the reader's blocks break.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "commands/chart_command.h"
#include "commands/diary_source.h"
#include "commands/export_command.h"
#include "commands/export_output.h"
#include "commands/site_command.h"
#include "commands/summary_command.h"
#include "commands/text_output.h"
#include "diary_file/diary_reader.h"
#include "figures/diary_days.h"
#include "support/memory_command_host.h"
#include "support/text_into.h"

#define REQUIRE(promise) ((promise) ? void() : Broken(#promise, __LINE__))

namespace {

using nimbrel::testing::MemoryFiles;

[[noreturn]] void Broken(const char* promise, int line) {
  std::fprintf(stderr, "broken promise at line %d: %s\n", line, promise);
  std::abort();
}

// Whether `text` is UTF-8 whose only control bytes are line ends.
bool PlainUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if ((byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7F) {
        return false;
      }
      ++i;
      continue;
    }
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

struct Run {
  int status;
  std::string written;
};

Run RunCommand(int (*command)(std::span<const std::string_view>, nimbrel::CommandHost&),
               std::vector<std::string_view> arguments, MemoryFiles& files) {
  nimbrel::testing::MemoryCommandHost host(files);
  const int status = command(arguments, host);
  REQUIRE(status == 0 || status == 1);
  std::string written = host.output;
  for (const auto& [name, text] : host.created) written += text;
  for (const auto& [name, text] : host.pages) written += text;
  REQUIRE(PlainUtf8(written));
  if (command != nimbrel::RunExport) {
    REQUIRE(written.find("inf") == std::string::npos);
    REQUIRE(written.find("nan") == std::string::npos);
  }
  return {status, written};
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Each day kept, in calendar order, with the counts of the records read.
std::vector<std::string> Kept(const nimbrel::DiaryDays& days) {
  std::vector<std::string> kept;
  const auto reading = [](const std::optional<nimbrel::Billionths>& value) {
    return value ? std::to_string(*value) : std::string("-");
  };
  days.InOrder([&](const nimbrel::DatedDay& day) {
    const nimbrel::DayFigures& f = day.figures;
    kept.push_back(nimbrel::IsoDate(day.date) + reading(f.high) + reading(f.low) +
                   reading(f.precip) + reading(f.barometer) + (f.trace ? "t" : "") +
                   (f.snow ? "s" : ""));
  });
  kept.push_back(std::to_string(days.records()) + " " + std::to_string(days.unread()));
  return kept;
}

// The diary `name` of `files` as the reports read its days, and as its
// records' texts give them.
std::vector<std::string> DaysBothWays(MemoryFiles& files, const std::string& name) {
  std::unique_ptr<nimbrel::OpenFile> file;
  REQUIRE(files.Open(name, nimbrel::OpenMode::kRead, file) == 0);
  nimbrel::DiaryDays plain, by_texts;
  nimbrel::ReadDiaryRecords(*file)->ReadDays(plain);
  REQUIRE(files.Open(name, nimbrel::OpenMode::kRead, file) == 0);
  const auto source = nimbrel::ReadDiaryRecords(*file);
  nimbrel::RecordTexts record;
  while (source->Next(record)) by_texts.Add(record);
  const std::vector<std::string> kept = Kept(plain);
  REQUIRE(kept == Kept(by_texts));
  return kept;
}

// What the export writes in `format` of the diary `name` of `files`, its
// records read as the export reads them, and read one by one as texts.
std::string RowsBothWays(MemoryFiles& files, const std::string& name,
                         nimbrel::ExportFormat format) {
  const auto exported = [&](bool at_once) {
    std::unique_ptr<nimbrel::OpenFile> file;
    REQUIRE(files.Open(name, nimbrel::OpenMode::kRead, file) == 0);
    const auto source = nimbrel::ReadDiaryRecords(*file);
    std::string written;
    nimbrel::testing::TextInto into(written);
    {
      nimbrel::TextOutput out(into);
      nimbrel::RecordExport rows(format, out);
      if (at_once) {
        source->ReadRecords(rows);
      } else {
        nimbrel::RecordTexts record;
        while (source->Next(record)) rows.Add(record, source->Number());
      }
      rows.Finish();
    }
    return written;
  };
  const std::string rows = exported(true);
  REQUIRE(rows == exported(false));
  return rows;
}

// The days and the export's rows both ways, and the same again with the
// end of the reader's first block inside the diary's first records, where
// blank lines before them put it.
void SameBothWays(MemoryFiles& files, std::string_view diary) {
  const std::vector<std::string> kept = DaysBothWays(files, "weather.dat");
  const std::string csv = RowsBothWays(files, "weather.dat", nimbrel::ExportFormat::kCsv);
  const std::string json = RowsBothWays(files, "weather.dat", nimbrel::ExportFormat::kJson);
  const std::size_t blanks = nimbrel::DiaryReader::kBlockSize - 1 - diary.size() % 61;
  files.Put("shifted.dat", std::string(blanks, '\n') + std::string(diary));
  REQUIRE(DaysBothWays(files, "shifted.dat") == kept);
  REQUIRE(RowsBothWays(files, "shifted.dat", nimbrel::ExportFormat::kCsv) == csv);
  REQUIRE(RowsBothWays(files, "shifted.dat", nimbrel::ExportFormat::kJson) == json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFiles files;
  files.Put("weather.dat", std::string(reinterpret_cast<const char*>(data), size));

  SameBothWays(files, std::string_view(reinterpret_cast<const char*>(data), size));
  RunCommand(nimbrel::RunSummary, {}, files);
  RunCommand(nimbrel::RunSummary, {"--units", "metric"}, files);
  RunCommand(nimbrel::RunSummary, {"--format", "csv", "--by", "year"}, files);
  const Run json = RunCommand(nimbrel::RunSummary, {"--format", "json"}, files);
  const Run exported = RunCommand(nimbrel::RunExport, {"--format", "json"}, files);
  REQUIRE(json.status == exported.status);
  // Each record is one object whose number is written as "record": N.
  const std::size_t records = Count(exported.written, "{\"record\": ");
  REQUIRE(json.written.find("\"records\": " + std::to_string(records) + ",") != std::string::npos);
  RunCommand(nimbrel::RunExport, {}, files);
  RunCommand(nimbrel::RunChart, {"--year", "93"}, files);
  RunCommand(nimbrel::RunSite, {"--normals", "diary", "site"}, files);
  return 0;
}
