// What each command line asks for, as the one value main answers.
#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "commands/calc_command.h"
#include "commands/chart_command.h"
#include "commands/forecast_command.h"
#include "commands/import_command.h"
#include "commands/summary_command.h"

namespace nimbrel {
namespace {

// Reads lists of words and checks which kind of CommandLine comes back: the screen, a command with
// the words left for it, a text to print, or a usage error. No command is run; they are told apart
// by comparing function pointers. Tests that look into the arguments keep their words in a named
// variable meanwhile, and those that pass a temporary list look only at the function, the text or
// the kind.
CommandLine Read(const std::vector<std::string_view>& words) {
  return ReadCommandLine(words);
}

TEST(CommandLine, NoWordsRunTheScreen) {
  EXPECT_TRUE(std::holds_alternative<RunTheScreen>(Read({})));
}

TEST(CommandLine, ACommandRunsWithTheWordsAfterItsName) {
  const std::vector<std::string_view> words = {"chart", "--year", "93"};
  const CommandLine line = ReadCommandLine(words);
  ASSERT_TRUE(std::holds_alternative<RunACommand>(line));
  const RunACommand& command = std::get<RunACommand>(line);
  EXPECT_EQ(command.run, &RunChart);
  ASSERT_EQ(command.arguments.size(), 2u);
  EXPECT_EQ(command.arguments[0], "--year");
  EXPECT_EQ(std::get<RunACommand>(Read({"summary"})).run, &RunSummary);
  EXPECT_EQ(std::get<RunACommand>(Read({"forecast"})).run, &RunForecast);
  EXPECT_EQ(std::get<RunACommand>(Read({"calc", "c-to-f", "20"})).run, &RunCalc);
  EXPECT_EQ(std::get<RunACommand>(Read({"import", "-"})).run, &RunImport);
}

TEST(CommandLine, TheHelpListsEveryCommandOfTheTable) {
  // The view is used after the PrintText it came from is gone, so the text has to outlive the
  // value that carries it.
  const std::string_view help = std::get<PrintText>(Read({"--help"})).text;
  EXPECT_TRUE(help.starts_with("Usage: nimbrel [--help | --version | COMMAND] [OPTION]...\n"));
  // Each row begins and ends with a newline, so it has to match a whole line of the help.
  for (const char* row : {
           "\n  forecast   the 24-hour forecast from readings given as options\n",
           "\n  calc       the calculators, the screens' five and more, each by its name\n",
           "\n  export     every record of the diary, as CSV or JSON\n",
       }) {
    EXPECT_NE(help.find(row), std::string_view::npos) << row;
  }
  EXPECT_TRUE(std::get<PrintText>(Read({"--version"})).text.starts_with("nimbrel "));
}

TEST(CommandLine, WrongWordsAreUsageErrorsThatNameThem) {
  const std::string usage = "Usage: nimbrel [--help | --version | COMMAND] [OPTION]...\n";
  // After "--" even a word with dashes is taken as a command's name, hence "unknown command
  // '--help'". In the last row the escape byte comes back as the four characters \x1b, so a
  // mistyped word cannot send control codes to the terminal.
  const struct {
    std::vector<std::string_view> words;
    std::string message;
  } cases[] = {
      {{"bogus"}, "nimbrel: unknown command 'bogus'\n" + usage},
      {{"-x"}, "nimbrel: unknown option '-x'\n" + usage},
      {{"--version", "now"}, "nimbrel: unexpected argument 'now'\n" + usage},
      {{"--help", "summary", "--year"}, "nimbrel: unexpected argument 'summary'\n" + usage},
      {{"--", "--help"}, "nimbrel: unknown command '--help'\n" + usage},
      {{"\x1b[31mred"}, "nimbrel: unknown command '\\x1b[31mred'\n" + usage},
  };
  for (const auto& c : cases) {
    const CommandLine line = ReadCommandLine(c.words);
    ASSERT_TRUE(std::holds_alternative<UsageError>(line)) << c.message;
    EXPECT_EQ(std::get<UsageError>(line).message, c.message);
  }
}

// "-h" is "--help", "--help COMMAND" is "COMMAND --help", and "--" ends
// the options, so that only a command may follow it.
TEST(CommandLine, TheHelpsAndTheEndOfTheOptions) {
  EXPECT_EQ(std::get<PrintText>(Read({"-h"})).text, std::get<PrintText>(Read({"--help"})).text);
  for (const auto& words : {std::vector<std::string_view>{"--help", "summary"},
                            std::vector<std::string_view>{"-h", "summary"}}) {
    // Taken by value, since Read returns a temporary. Both spellings reach the command as
    // "--help", so it never sees that the user typed "-h" first.
    const RunACommand command = std::get<RunACommand>(Read(words));
    EXPECT_EQ(command.run, &RunSummary);
    ASSERT_EQ(command.arguments.size(), 1u);
    EXPECT_EQ(command.arguments[0], "--help");
  }
  EXPECT_EQ(std::get<RunACommand>(Read({"--", "chart", "--year", "93"})).run, &RunChart);
  // With nothing after it, "--" leaves no words, which is the same as an empty command line.
  EXPECT_TRUE(std::holds_alternative<RunTheScreen>(Read({"--"})));
}

}  // namespace
}  // namespace nimbrel
