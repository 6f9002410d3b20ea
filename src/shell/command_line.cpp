/*
 * Decides from the arguments alone whether the program should start or just answer with a text and
 * an exit status. AnswerCommandLine prints nothing; it hands back views of the constant texts here
 * for the caller to use. One known option yields its text with status 0, and other arguments yield
 * the usage line with status 2.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <array>

#include "common/version.h"

namespace nimbrel {
namespace {

constexpr int kMisuseStatus = 2;

constexpr std::string_view kUsageLine = "Usage: nimbrel [--help | --version]\n";

// The first line repeats kUsageLine and the exit statuses are spelled out below, so a new option
// or status has to be entered in both texts.
constexpr std::string_view kHelp =
    "Usage: nimbrel [--help | --version]\n"
    "Forecasts, calculators and a diary for the home weather watcher.\n"
    "\n"
    "Started with no option, Nimbrel takes over the terminal, which must be at\n"
    "least 80 columns by 25 rows, and shows its main menu: a 24-hour forecast\n"
    "from the barometer, temperature, wind and sky read at home, five weather\n"
    "calculators, a weather diary and reference screens. It keeps the town in\n"
    "nimb.cfg and the diary in weather.dat, both in the current folder, and\n"
    "hands printed copies to the print spooler with lp.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 after quitting from the main menu; 2 for wrong arguments\n"
    "or a terminal that cannot show the screen.\n"
    "\n"
    "Report problems in the Nimbrel project's issue tracker.\n";

// NIMBREL_VERSION is joined to its neighbours as adjacent literals, so it must be defined as a
// quoted string; a bare number would not compile.
constexpr std::string_view kVersion =
    "nimbrel " NIMBREL_VERSION
    "\n"
    "Forecasts, calculators and a diary for the home weather watcher.\n";

struct Option {
  std::string_view name;
  std::string_view answer;
};

// The size is written out: a third option needs a 3 here, or the extra row will not compile.
constexpr std::array<Option, 2> kOptions = {{
    {"--help", kHelp},
    {"--version", kVersion},
}};

}  // namespace

CommandLineAnswer AnswerCommandLine(std::span<const std::string_view> arguments) {
  // No arguments gives a default-built answer, the case in which the screens are started.
  // Returning here also keeps arguments[0] below from being read on an empty span.
  if (arguments.empty()) return {};
  const CommandLineAnswer misuse{false, {}, kUsageLine, kMisuseStatus};
  // Options cannot be combined: even --help followed by --version is misuse.
  if (arguments.size() > 1) return misuse;
  // The whole argument must match, case included, so --HELP or --help=x finds nothing.
  const auto* option = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const Option& o) { return o.name == arguments[0]; });
  if (option == kOptions.end()) return misuse;
  return {false, option->answer, {}, 0};
}

}  // namespace nimbrel
