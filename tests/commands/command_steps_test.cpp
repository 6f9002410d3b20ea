// What the diary's commands share, over the small diary: the words read,
// the diary opened and read, the messages and the exit statuses.
#include "commands/command_steps.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "commands/chart_command.h"
#include "commands/export_command.h"
#include "commands/sample_diary.h"
#include "commands/summary_command.h"
#include "common/exit_status.h"
#include "support/memory_command_host.h"

namespace nimbrel {
namespace {

using testing::Cells;
using testing::kSampleDiary;
using testing::MemoryCommandHost;
using testing::Rows;

TEST(ClimateCommands, ACutShortEndUsesTheRecordsBeforeItAndFails) {
  MemoryCommandHost host;
  host.records = kSampleDiary;
  host.end.problem = "record 12 is cut short by the end of the file";
  const std::vector<std::string_view> csv = {"--format", "csv"};
  EXPECT_EQ(RunSummary(csv, host), kFileStatus);
  EXPECT_EQ(Rows(host.output).size(), 5u);
  EXPECT_EQ(host.error, "nimbrel: weather.dat: record 12 is cut short by the end of the file\n");
  host.output.clear();
  EXPECT_EQ(RunExport({}, host), kFileStatus);
  EXPECT_EQ(Rows(host.output).size(), 12u);
  // the report says so on its last line, for a printed copy
  host.output.clear();
  host.error.clear();
  EXPECT_EQ(RunSummary({}, host), kFileStatus);
  EXPECT_TRUE(host.output.ends_with(
      "\nThe diary was not read to its end: record 12 is cut short by the end of the file.\n"));
  EXPECT_EQ(host.error, "nimbrel: weather.dat: record 12 is cut short by the end of the file\n");
}

TEST(ClimateCommands, AMissingDiaryIsAFileFailureWithNothingWritten) {
  MemoryCommandHost host;
  const std::vector<std::string_view> arguments = {"--file", "old/WEATHER.DAT"};
  for (auto run : {RunSummary, RunExport}) {
    host.error.clear();
    EXPECT_EQ(run(arguments, host), kFileStatus);
    EXPECT_EQ(host.opened, "old/WEATHER.DAT");
    EXPECT_EQ(host.error, "nimbrel: old/WEATHER.DAT: No such file or directory\n");
    EXPECT_EQ(host.output, "");
  }
}

// A diary that opens but fails at its first read, as a folder or a device
// can, gives the message alone: no report, no heading, no chart file.
TEST(ClimateCommands, ADiaryThatCannotBeReadWritesNothing) {
  const std::vector<std::string_view> chart = {"--year", "93", "--output", "93.svg"};
  const std::vector<std::string_view> none;
  using Command = int (*)(std::span<const std::string_view>, CommandHost&);
  for (const auto& [run, arguments] :
       {std::pair<Command, std::vector<std::string_view>>{RunSummary, none},
        {RunExport, none},
        {RunChart, chart}}) {
    MemoryCommandHost host;
    host.records.emplace();
    host.end.problem = "Input/output error";
    host.end.read_failed = true;
    EXPECT_EQ(run(arguments, host), kFileStatus);
    EXPECT_EQ(host.error, "nimbrel: weather.dat: Input/output error\n");
    EXPECT_EQ(host.output, "");
    EXPECT_TRUE(host.created.empty());
  }
}

// A diary with no end in sight, such as /dev/zero, exhausts the memory:
// each command says so and fails, with nothing written.
TEST(ClimateCommands, RunningOutOfMemoryIsAFileFailure) {
  const std::vector<std::string_view> chart = {"--year", "93", "--file", "/dev/zero"};
  const std::vector<std::string_view> others = {"--file", "/dev/zero"};
  for (const auto run : {RunSummary, RunExport, RunChart}) {
    MemoryCommandHost host;
    host.records.emplace();
    host.end.out_of_memory = true;
    EXPECT_EQ(run(run == RunChart ? chart : others, host), kFileStatus);
    EXPECT_EQ(host.error, "nimbrel: /dev/zero: out of memory\n");
    EXPECT_EQ(host.output, "");
  }
}

// --help wins wherever an option may stand, even before a wrong word; as
// the value of an option it is only a value.
TEST(ClimateCommands, HelpWhereverItStands) {
  const std::vector<std::vector<std::string_view>> helps = {
      {"--help"}, {"--help", "--bogus"}, {"--year", "93", "--help"}};
  for (const auto& arguments : helps) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    MemoryCommandHost host;
    EXPECT_EQ(RunSummary(arguments, host), kDoneStatus);
    EXPECT_TRUE(host.output.starts_with("Usage: nimbrel summary ")) << host.output;
    EXPECT_NE(host.output.find("one or two digits"), std::string::npos);
    EXPECT_EQ(host.error, "");
    EXPECT_EQ(host.opened, "");
  }
  MemoryCommandHost host;
  host.records.emplace();
  const std::vector<std::string_view> named = {"--file", "--help"};
  EXPECT_EQ(RunExport(named, host), kDoneStatus);
  EXPECT_EQ(host.opened, "--help");
}

TEST(ClimateCommands, UsageErrorsGiveTheUsageLineAndStatusTwo) {
  const std::vector<std::vector<std::string_view>> misuses = {
      {"--year"},       {"--year", "93x"}, {"--month", "13"}, {"--format", "xml"},
      {"--by", "week"}, {"--bogus"},       {"1993"},          {"--bogus", "--help"},
  };
  for (const auto& arguments : misuses) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    MemoryCommandHost host;
    EXPECT_EQ(RunSummary(arguments, host), kUsageStatus);
    EXPECT_TRUE(host.error.starts_with("nimbrel: ")) << host.error;
    EXPECT_NE(host.error.find("\nUsage: nimbrel summary "), std::string::npos) << host.error;
    EXPECT_EQ(host.output, "");
    EXPECT_EQ(host.opened, "");
  }
  MemoryCommandHost host;
  EXPECT_EQ(RunChart({}, host), kUsageStatus);
  EXPECT_NE(host.error.find("Usage: nimbrel chart --year YEAR"), std::string::npos);
}

// What the command line's small faults come to: the message on standard
// error, word for word, and the status.
TEST(ClimateCommands, SmallFaultsOfTheCommandLine) {
  using Command = int (*)(std::span<const std::string_view>, CommandHost&);
  const struct {
    Command run;
    std::vector<std::string_view> arguments;
    int status;
    std::string first_line;  // of standard error
  } cases[] = {
      {RunSummary, {"--year", "1990x"}, kUsageStatus, "nimbrel: not a year: '1990x'"},
      {RunSummary, {"--month=smarch"}, kUsageStatus, "nimbrel: not a month: 'smarch'"},
      {RunSummary, {"--format", "xml"}, kUsageStatus, "nimbrel: not a choice of --format: 'xml'"},
      {RunSummary, {"--units", "si"}, kUsageStatus, "nimbrel: not a choice of --units: 'si'"},
      {RunSummary, {"--file", ""}, kUsageStatus, "nimbrel: option '--file' needs a value"},
      {RunChart,
       {"--year", "93", "--output="},
       kUsageStatus,
       "nimbrel: option '--output' needs a value"},
      {RunExport,
       {"--", "--format", "json"},
       kUsageStatus,
       "nimbrel: unexpected argument '--format'"},
      {RunExport, {"weather.dat"}, kUsageStatus, "nimbrel: unexpected argument 'weather.dat'"},
      {RunSummary, {"--year", "\x1b[2J"}, kUsageStatus, "nimbrel: not a year: '\\x1b[2J'"},
      {RunExport, {"--bogus\a"}, kUsageStatus, "nimbrel: unknown option '--bogus\\x07'"},
      {RunSummary,
       {"--file", "odd\x1b]0;x\a\xff"},
       kFileStatus,
       "nimbrel: odd\\x1b]0;x\\x07\xef\xbf\xbd: No such file or directory"},
      {RunChart,
       {"--year", "1994", "--output", "94.svg"},
       kFileStatus,
       "nimbrel: weather.dat: no day of 1994"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    MemoryCommandHost host;
    host.records = kSampleDiary;
    if (c.status == kFileStatus && c.run != RunChart) host.records.reset();
    EXPECT_EQ(c.run(c.arguments, host), c.status);
    EXPECT_EQ(host.error.substr(0, host.error.find('\n')), c.first_line);
    EXPECT_EQ(host.output, "");
    EXPECT_TRUE(host.created.empty());
  }
  // the end of the options alone, and -h for --help
  MemoryCommandHost host;
  host.records = kSampleDiary;
  const std::vector<std::string_view> ended = {"--format", "csv", "--"};
  EXPECT_EQ(RunExport(ended, host), kDoneStatus);
  EXPECT_TRUE(host.output.starts_with("record,date,"));
  host.output.clear();
  const std::vector<std::string_view> help = {"-h"};
  EXPECT_EQ(RunChart(help, host), kDoneStatus);
  EXPECT_TRUE(host.output.starts_with("Usage: nimbrel chart "));
}

}  // namespace
}  // namespace nimbrel
