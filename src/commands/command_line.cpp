/*
 * Decides from the words after the program's name what is to be done, and returns it as one of the
 * CommandLine alternatives without running a command itself. One table of commands serves both the
 * help and the lookup, so a command added there is listed and found alike. A command's name is
 * tried before the options, and the words after it are passed on unread. The results hold views,
 * so the caller's words must outlive a RunACommand made from them.
 */
#include "commands/command_line.h"

#include <algorithm>
#include <array>
#include <string>

#include "commands/add_command.h"
#include "commands/calc_command.h"
#include "commands/chart_command.h"
#include "commands/export_command.h"
#include "commands/forecast_command.h"
#include "commands/import_command.h"
#include "commands/records_command.h"
#include "commands/shown_name.h"
#include "commands/site_command.h"
#include "commands/station_command.h"
#include "commands/summary_command.h"
#include "common/version.h"

namespace nimbrel {
namespace {

// The commands: the help lists them, the command line runs them, in this order.
struct Command {
  std::string_view name;
  std::string_view description;
  // Gets the words after the command's name, the name itself left out.
  CommandFunction run;
};

constexpr auto kCommands = std::to_array<Command>({
    {"forecast", "the 24-hour forecast from readings given as options", RunForecast},
    {"calc", "the calculators, the screens' five and more, each by its name", RunCalc},
    {"summary", "climate figures by month and year, as a report, CSV or JSON", RunSummary},
    {"records", "the records of all time and of each month, and a year among them", RunRecords},
    {"export", "every record of the diary, as CSV or JSON", RunExport},
    {"chart", "an SVG picture of one year's highs, lows and precipitation", RunChart},
    {"site", "the diary as a static web site of its years, months and records", RunSite},
    {"add", "one day for the diary, from the options given", RunAdd},
    {"import", "the days of a NOAA GHCN-Daily .dly file or a CSV, for the diary", RunImport},
    {"station", "the station the diary is of, shown or set", RunStation},
});

// The column the descriptions of the options and commands start in.
constexpr std::size_t kDescriptionColumn = 13;

// The commands are too many to name on the usage line; the help lists them.
std::string UsageLine() {
  return "Usage: nimbrel [--help | --version | COMMAND] [OPTION]...\n";
}

constexpr std::string_view kAbout =
    "Forecasts, calculators and a diary for the home weather watcher.\n"
    "\n"
    "Started with no option, Nimbrel takes over the terminal, which must be at\n"
    "least 80 columns by 25 rows, and shows its main menu: a 24-hour forecast\n"
    "from the barometer, temperature, wind and sky read at home, five weather\n"
    "calculators, a weather diary and reference screens. It keeps the town in\n"
    "nimb.cfg and the diary in weather.dat, both in the current folder, and\n"
    "hands printed copies to the print spooler with lp.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The commands need no terminal (nimbrel COMMAND --help, or nimbrel --help\n"
    "COMMAND, tells more). The forecast and the calculators work from readings\n"
    "given as options; summary, records, export, chart and site read the\n"
    "diary; add and import add days to it, stored as the add screen stores\n"
    "them; station names the station the diary is of:\n";

constexpr std::string_view kExamplesAndStatus =
    "\n"
    "Examples:\n"
    "  nimbrel forecast --barometer 30.3 --trend r --wind N --sky clear --temp 28\n"
    "  nimbrel calc wind-chill --temp 20 --wind 20\n"
    "  nimbrel summary --year 1993 | lp\n"
    "  nimbrel export --format json > diary.json\n"
    "  nimbrel chart --year 1993 --output 1993.svg\n"
    "  nimbrel site ~/public_html/weather\n"
    "  nimbrel add --date 2026-12-21 --high 41 --low 28 --precip T\n"
    "  nimbrel import USC00026481.dly\n"
    "\n"
    "Exit status: 0 after quitting from the main menu or when a command is\n"
    "done; 1 when a file cannot be read or added to, the printer fails or a\n"
    "result is too large; 2 for wrong arguments, a reading the screens would\n"
    "refuse, or a terminal that cannot show the screen.\n"
    "\n"
    "Report problems in the Nimbrel project's issue tracker.\n";

// The usage line, the general text, one row for each command, then the examples and exit statuses.
// The general text ends in a colon that leads into the rows, so the order matters.
std::string Help() {
  std::string help = UsageLine() + std::string(kAbout);
  for (const Command& command : kCommands) {
    std::string row = "  " + std::string(command.name);
    // Pads the name to the description's column: "  calc" is 6 characters and gets 7 blanks, "
    // forecast" is 10 and gets 3. resize also cuts, so a name of more than 11 characters would
    // lose its end.
    row.resize(kDescriptionColumn, ' ');
    help += row + std::string(command.description) + "\n";
  }
  return help + std::string(kExamplesAndStatus);
}

constexpr std::string_view kVersion =
    "nimbrel " NIMBREL_VERSION
    "\n"
    "Forecasts, calculators and a diary for the home weather watcher.\n";

// The help is made once, from the table, and kept for the program's life.
const std::string& HelpText() {
  // PrintText carries only a view, so the string has to outlast the call; an ordinary local would
  // leave that view dangling.
  static const std::string help = Help();
  return help;
}

struct Option {
  std::string_view name;
  // A function rather than the text itself, so that the help is put together only when it is asked
  // for.
  std::string_view (*text)();
  bool help = false;  // followed by a command's name, it asks for that command's help
};

constexpr auto kOptions = std::to_array<Option>({
    {"--help", [] { return std::string_view(HelpText()); }, true},
    {"-h", [] { return std::string_view(HelpText()); }, true},
    {"--version", [] { return kVersion; }},
});

// The words a command's help is asked for with, as "nimbrel --help summary"
// asks for "nimbrel summary --help".
constexpr auto kCommandHelp = std::to_array<std::string_view>({"--help"});

// A pointer into kCommands, or null for an unknown name; the match is exact, case included.
const Command* CommandNamed(std::string_view name) {
  const auto* command = std::find_if(kCommands.begin(), kCommands.end(),
                                     [&](const Command& c) { return c.name == name; });
  return command == kCommands.end() ? nullptr : command;
}

// A command line the program does not take: why, then the usage line.
UsageError NotTaken(std::string_view why, std::string_view word) {
  return {"nimbrel: " + std::string(why) + " '" + ShownName(word) + "'\n" + UsageLine()};
}

}  // namespace

// "--" ends the options: the word after it can only be a command.
CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  // With "--" in front, "-- calc" runs calc, "--" alone starts the screen, and "-- --help" is
  // refused as an unknown command, although the word is in kOptions.
  const bool options_ended = !arguments.empty() && arguments[0] == "--";
  if (options_ended) arguments = arguments.subspan(1);
  if (arguments.empty()) return RunTheScreen{};
  if (const Command* command = CommandNamed(arguments[0])) {
    return RunACommand{command->run, arguments.subspan(1)};
  }
  const auto* option = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const Option& o) { return o.name == arguments[0]; });
  // Has to come before option is used below, since it may be the end of kOptions.
  if (options_ended || option == kOptions.end()) {
    return NotTaken(
        arguments[0].starts_with('-') && !options_ended ? "unknown option" : "unknown command",
        arguments[0]);
  }
  // Just two words, the first asking for help: "--help summary" becomes summary run with --help.
  // "--help summary x" and "--version calc" fall through to the refusal below, which names the
  // second word.
  if (const Command* command =
          arguments.size() == 2 && option->help ? CommandNamed(arguments[1]) : nullptr) {
    // kCommandHelp stands at namespace scope because the returned span still points at it after
    // this function has ended.
    return RunACommand{command->run, kCommandHelp};
  }
  if (arguments.size() > 1) return NotTaken("unexpected argument", arguments[1]);
  return PrintText{option->text()};
}

}  // namespace nimbrel
