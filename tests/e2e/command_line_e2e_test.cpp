// The options a user can give on the command line: answered without a
// terminal, on the standard streams, with the usual exit statuses.
#include <gtest/gtest.h>

#include "e2e/support/plain_run.h"

namespace nimbrel::e2e {
namespace {

// Shared by the help and misuse tests, so both must change with the program's wording. The
// trailing newline is part of the match.
constexpr std::string_view kUsageLine =
    "Usage: nimbrel [--help | --version | COMMAND] [OPTION]...\n";

// Returns only lines that end in a newline, without it: "a\nb" gives just "a", and empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(CommandLineEndToEnd, VersionNamesTheProgramAndItsVersion) {
  const PlainRun run = RunWithoutTerminal({"--version"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_error, "");
  const std::vector<std::string> lines = Lines(run.standard_output);
  // Has to be fatal: lines[0] and back() below are undefined on empty output.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "nimbrel 3.50");
  EXPECT_LE(lines.size(), 3u);
  // Lines() drops an unterminated tail, so the count above would miss one; this check catches it.
  EXPECT_EQ(run.standard_output.back(), '\n');
}

TEST(CommandLineEndToEnd, HelpShowsUsageOptionsAndWhereToReportProblems) {
  const PlainRun run = RunWithoutTerminal({"--help"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_error, "");
  const std::string& help = run.standard_output;
  EXPECT_TRUE(help.starts_with(kUsageLine));
  // The leading newline and indent tie the match to the start of a line, and the trailing space to
  // the end of the option's name.
  EXPECT_NE(help.find("\n  -h, --help "), std::string::npos);
  EXPECT_NE(help.find("\n      --version "), std::string::npos);
  EXPECT_NE(help.find("nimb.cfg"), std::string::npos);
  EXPECT_NE(help.find("weather.dat"), std::string::npos);
  EXPECT_NE(help.find("issue tracker"), std::string::npos);
  // Counts bytes, not columns, and leaves out the newline.
  for (const std::string& line : Lines(help)) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CommandLineEndToEnd, AnyOtherArgumentsGetWhyThenTheUsageLineAndStatusTwo) {
  // Matching is exact and case-sensitive, "--" turns a following option into a command, and an
  // empty argument still counts as one.
  const struct {
    std::vector<std::string> arguments;
    std::string why;
  } misuses[] = {
      {{"--helpx"}, "unknown option '--helpx'"},
      {{"--HELP"}, "unknown option '--HELP'"},
      {{"--", "--version"}, "unknown command '--version'"},
      {{"help"}, "unknown command 'help'"},
      {{"bogus"}, "unknown command 'bogus'"},
      {{"weather.dat"}, "unknown command 'weather.dat'"},
      {{""}, "unknown command ''"},
      {{"--help", "x"}, "unexpected argument 'x'"},
      {{"--version", "--help"}, "unexpected argument '--help'"},
  };
  for (const auto& misuse : misuses) {
    // The checks below don't stop the loop, so the trace tells which row failed.
    SCOPED_TRACE(::testing::PrintToString(misuse.arguments));
    const PlainRun run = RunWithoutTerminal(misuse.arguments);
    EXPECT_EQ(run.exit_status, 2);
    // Whole-string equality also rules out extra text. The view needs converting because
    // std::string's + doesn't take one here.
    EXPECT_EQ(run.standard_error, "nimbrel: " + misuse.why + "\n" + std::string(kUsageLine));
    EXPECT_EQ(run.standard_output, "");
  }
}

TEST(CommandLineEndToEnd, AnAnswerThatCannotBeWrittenIsAFailure) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    // On Linux, writes to /dev/full fail with ENOSPC.
    const PlainRun run = RunWithoutTerminal({option}, "/dev/full");
    EXPECT_EQ(run.exit_status, 1);
    // Only the prefix is fixed; the rest of the message may vary.
    EXPECT_TRUE(run.standard_error.starts_with("nimbrel: write error: ")) << run.standard_error;
  }
}

}  // namespace
}  // namespace nimbrel::e2e
