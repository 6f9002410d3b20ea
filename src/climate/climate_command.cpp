/*
 * Turns the arguments of the summary, export and chart commands into output and an exit status.
 * Each entry point hands Guarded its words and a body; Guarded builds a Run, which parses the
 * options, and then calls the body. The bodies read their options first, check for failure once,
 * then open the diary, pass its records on and write the result. Run carries the shared state: the
 * options, the status and any problem met while reading, which is reported after the output is
 * written. Summary and chart gather days before writing, while export writes records as they come.
 */
#include "climate/climate_command.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <string>

#include "climate/diary_days.h"
#include "climate/export_output.h"
#include "climate/period_figures.h"
#include "climate/summary_output.h"
#include "climate/year_chart.h"

namespace nimbrel {
namespace {

constexpr std::string_view kDefaultDiary = "weather.dat";

// ---- The words of each command ----

struct CommandWords {
  // Kept apart from the help because a usage error shows just this part, while --help shows both.
  std::string_view usage;
  std::string_view help;
  std::span<const std::string_view> options;  // each takes a value
};

// ReadOptions accepts exactly these names, and the command's body looks them up by the same
// spelling. A name added here but not read there would be accepted and have no effect.
constexpr std::array<std::string_view, 6> kSummaryOptions = {"--year",   "--month", "--by",
                                                             "--format", "--units", "--file"};
constexpr std::array<std::string_view, 2> kExportOptions = {"--format", "--file"};
constexpr std::array<std::string_view, 4> kChartOptions = {"--year", "--output", "--units",
                                                           "--file"};

constexpr CommandWords kSummaryWords = {
    "Usage: nimbrel summary [--year YEAR] [--month MONTH] [--by month|year]\n"
    "                       [--format text|csv|json] [--units us|metric] [--file PATH]\n",
    "Climate figures of the diary by month and by year: mean high and low,\n"
    "the highest and lowest with their dates, heating and cooling degree days\n"
    "from 65 F, precipitation and the days of rain and snow. A day added again\n"
    "later replaces the earlier record of that date.\n"
    "\n"
    "  --year YEAR     only that year (four digits, or one or two digits: 69-99\n"
    "                  are 1969-1999, 0-68 are 2000-2068)\n"
    "  --month MONTH   only that month of each year (1-12, or its name)\n"
    "  --by month|year the report's and the CSV's entries: months (the default),\n"
    "                  or a line per year to compare them\n"
    "  --format FORMAT text, a report that fits 80 columns (the default); csv;\n"
    "                  or json, with the month and the year entries\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric: degrees C,\n"
    "                  millimetres, hectopascals\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel summary --year 1993 | lp\n",
    kSummaryOptions,
};

constexpr CommandWords kExportWords = {
    "Usage: nimbrel export [--format csv|json] [--file PATH]\n",
    "Every record of the diary in file order, corrected days included: its\n"
    "number, its date as year-month-day (empty when it does not read) and its\n"
    "ten stored texts.\n"
    "\n"
    "  --format FORMAT csv (the default) or json\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel export > diary.csv\n",
    kExportOptions,
};

constexpr CommandWords kChartWords = {
    "Usage: nimbrel chart --year YEAR [--output FILE] [--units us|metric] [--file PATH]\n",
    "An SVG picture of one year of the diary: the daily highs and lows as two\n"
    "lines, the precipitation as bars, the months along the bottom.\n"
    "\n"
    "  --year YEAR     the year to draw (four digits, or one or two as for summary)\n"
    "  --output FILE   write the picture to FILE instead of standard output\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel chart --year 1993 --output 1993.svg\n",
    kChartOptions,
};

using Options = std::map<std::string_view, std::string_view, std::less<>>;

// The options given, each with its value ("--year 1993" or "--year=1993");
// nothing when the words do not fit the command. "--help" where an option
// may stand asks for the help, whatever follows.
std::optional<Options> ReadOptions(std::span<const std::string_view> arguments,
                                   const CommandWords& words, std::string& wrong, bool& help) {
  // Names and values are views into the argument texts, not copies, so the arguments must outlive
  // the map and the Run that holds it.
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Tested just where an option name is expected. In "--year --help" the second word is taken as
    // the year, and an unknown option earlier in the line is reported before the help is reached.
    if (arguments[i] == "--help") {
      help = true;
      return options;
    }
    std::string_view name = arguments[i];
    std::optional<std::string_view> value;
    // Splits at the first equals sign, so "--file=a=b" names the file "a=b". "--file=" gives an
    // empty value, which counts as given and does not take the next argument.
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (std::find(words.options.begin(), words.options.end(), name) == words.options.end()) {
      wrong = "unknown option '" + std::string(arguments[i]) + "'";
      return std::nullopt;
    }
    if (!value) {
      if (i + 1 == arguments.size()) {
        wrong = "option '" + std::string(name) + "' needs a value";
        return std::nullopt;
      }
      // Steps past the value so that the loop does not read it as an option. It is taken as it
      // stands, even when it begins with dashes.
      value = arguments[++i];
    }
    // An option given twice keeps its last value.
    options[name] = *value;
  }
  return options;
}

// One command's run: its options read, its usage errors and file errors
// reported the one way.
class Run {
 public:
  // The constructor cannot return an error, so a bad command line is recorded in the status
  // through Misuse. The words and the host are held by reference and must outlive the Run.
  Run(std::span<const std::string_view> arguments, const CommandWords& words, ClimateHost& host)
      : words_(words), host_(host) {
    std::string wrong;
    if (auto options = ReadOptions(arguments, words, wrong, help_)) {
      options_ = std::move(*options);
    } else {
      Misuse(wrong);
    }
  }

  bool help() const { return help_; }
  bool failed() const { return status_ != kDoneStatus; }
  int status() const { return status_; }
  std::string_view file() const { return Value("--file").value_or(kDefaultDiary); }

  int Help() {
    TextOutput out(host_.StandardOutput());
    out << words_.usage << words_.help;
    return out.Flush() ? kDoneStatus : WriteFailed(out.failure());
  }

  std::optional<std::string_view> Value(std::string_view option) const {
    const auto found = options_.find(option);
    if (found == options_.end()) return std::nullopt;
    return found->second;
  }

  // The option's value as one of `choices`, the first when it is not given.
  std::size_t Choice(std::string_view option, std::span<const std::string_view> choices) {
    // A wrong value also returns 0, the default's index, after the misuse is noted, so the result
    // means nothing until failed() has been checked.
    const auto value = Value(option);
    if (!value) return 0;
    const auto found = std::find(choices.begin(), choices.end(), *value);
    if (found == choices.end())
      Misuse("'" + std::string(*value) + "' is no choice of " + std::string(option));
    return found == choices.end() ? 0 : static_cast<std::size_t>(found - choices.begin());
  }

  // Nothing comes back both when the option is absent and when its value cannot be read; failed()
  // tells the two apart. The message drops the leading dashes, as in "'13' is no month".
  template <typename Reader>
  std::optional<int> Read(std::string_view option, Reader reader) {
    const auto value = Value(option);
    if (!value) return std::nullopt;
    const auto read = reader(*value);
    if (!read) Misuse("'" + std::string(*value) + "' is no " + std::string(option.substr(2)));
    return read;
  }

  // Just the first usage error is reported. This lets a body go on reading options after a
  // failure, or after a bad command line, without piling up messages.
  void Misuse(std::string_view why) {
    if (failed()) return;
    host_.Complain("nimbrel: " + std::string(why) + "\n" + std::string(words_.usage));
    status_ = kUsageStatus;
  }

  // Unlike Misuse, this reports each time it is called and replaces whatever status was set.
  void FileFailed(std::string_view file, std::string_view reason) {
    host_.Complain("nimbrel: " + std::string(file) + ": " + std::string(reason) + "\n");
    status_ = kFileStatus;
  }

  // A diary too large for the memory the process may have, such as an
  // endless device: what was gathered is gone by now, so the message fits.
  int OutOfMemory() {
    FileFailed(file(), "out of memory");
    return status_;
  }

  // Leaves status_ untouched, so the caller must return the value given here or the failure is
  // lost.
  int WriteFailed(int errno_value) {
    host_.Complain("nimbrel: write error: " + std::string(std::strerror(errno_value)) + "\n");
    return kFileStatus;
  }

  // The diary, or nothing when it cannot be opened.
  std::unique_ptr<RecordSource> OpenDiary() {
    std::string reason;
    std::unique_ptr<RecordSource> source = host_.OpenDiary(file(), reason);
    if (!source) FileFailed(file(), reason);
    return source;
  }

  // Every record of the diary to `take`. A problem part way is reported
  // once the output is written.
  template <typename Take>
  void EachRecord(RecordSource& source, Take take) {
    // One record object is reused for the whole diary, so `take` must copy whatever it wants to
    // keep beyond the call.
    StoredRecord record;
    while (source.Next(record)) take(record);
    // Copied out of the source because the message is reported later, when the source may already
    // be closed.
    problem_ = source.Problem();
    read_failed_ = source.ReadFailed();
  }

  // Why the reading stopped before the end of the file, or empty.
  const std::string& problem() const { return problem_; }

  // Whether the file itself failed to read (not merely cut short): the
  // command then writes nothing it has not already written.
  bool read_failed() const { return read_failed_; }

  // Every dated day of the diary into `days`; false when the diary cannot
  // be opened or read, and nothing is to be written.
  bool ReadDays(DiaryDays& days) {
    const std::unique_ptr<RecordSource> source = OpenDiary();
    if (!source) return false;
    EachRecord(*source, [&](const StoredRecord& record) { days.Add(record); });
    // False has two forms: a diary that did not open has been reported already, while a failed
    // read is merely noted in problem_. Calling Finish() afterwards suits both, as it reports a
    // noted problem and returns the status. A diary that was merely cut short returns true.
    return !read_failed_;
  }

  // The status once the output is written: the reading's problem, if any.
  int Finish(TextOutput& out) {
    // A failed write takes precedence: its status is returned and the reading's problem is not
    // mentioned.
    if (!out.Flush()) return WriteFailed(out.failure());
    return Finish();
  }
  int Finish() {
    if (!problem_.empty()) FileFailed(file(), problem_);
    return status_;
  }

 private:
  const CommandWords& words_;
  ClimateHost& host_;
  Options options_;
  bool help_ = false;
  int status_ = kDoneStatus;
  std::string problem_;
  bool read_failed_ = false;
};

// The bodies compare against positions in these lists, and the first entry is the default, so
// reordering one changes what a command does.
constexpr std::array<std::string_view, 3> kSummaryFormats = {"text", "csv", "json"};
constexpr std::array<std::string_view, 2> kPeriods = {"month", "year"};
constexpr std::array<std::string_view, 2> kExportFormats = {"csv", "json"};
constexpr std::array<std::string_view, 2> kUnits = {"us", "metric"};

Units UnitsOf(Run& run) {
  return run.Choice("--units", kUnits) == 1 ? Units::kMetric : Units::kUs;
}

// Runs `body` with the command's options read; the help when asked for.
int Guarded(std::span<const std::string_view> arguments, const CommandWords& words,
            ClimateHost& host, int (*body)(Run&, ClimateHost&)) {
  // Built outside the try block, so it still exists in the handler to report the failure after the
  // body's own data has been released by unwinding.
  Run run(arguments, words, host);
  if (run.help()) return run.Help();
  try {
    return body(run, host);
  } catch (const std::bad_alloc&) {
    return run.OutOfMemory();
  }
}

int SummaryOf(Run& run, ClimateHost& host) {
  // All options are read before the single check of failed(), so no diary is opened for a command
  // line that is wrong. A year or month not given stays empty and does not narrow the days.
  const auto year = run.Read("--year", ReadYear);
  const auto month = run.Read("--month", ReadMonth);
  const std::size_t format = run.Choice("--format", kSummaryFormats);
  const SummaryForm form{run.Choice("--by", kPeriods) == 1, month, UnitsOf(run)};
  if (run.failed()) return run.status();
  DiaryDays days(year, month);
  if (!run.ReadDays(days)) return run.Finish();
  // Must follow ReadDays, which fills the counts and the problem. The report and the JSON receive
  // them; the CSV writer does not.
  const SummaryCounts counts{days.records(), days.unread(), run.problem()};
  TextOutput out(host.StandardOutput());
  if (format == 0) WriteSummaryReport(days, run.file(), counts, form, out);
  if (format == 1) WriteSummaryCsv(days, form, out);
  if (format == 2) WriteSummaryJson(days, run.file(), counts, form, out);
  return run.Finish(out);
}

int ExportOf(Run& run, ClimateHost& host) {
  const auto format =
      run.Choice("--format", kExportFormats) == 0 ? ExportFormat::kCsv : ExportFormat::kJson;
  if (run.failed()) return run.status();
  const std::unique_ptr<RecordSource> source = run.OpenDiary();
  if (!source) return run.status();
  TextOutput out(host.StandardOutput());
  // Records go to the output while the diary is being read, so a long diary need not be held in
  // memory. The price is that a read failure can come after part of the output was produced.
  RecordExport records(format, out);
  run.EachRecord(*source, [&](const StoredRecord& record) { records.Add(record); });
  // Skipped in one case, a read that failed before the first record. An empty diary is still
  // finished, and so is one that failed later on, so that what was started gets its ending.
  if (!run.read_failed() || records.records() > 0) records.Finish();
  return run.Finish(out);
}

int ChartOf(Run& run, ClimateHost& host) {
  const auto year = run.Read("--year", ReadYear);
  // A year that was given but could not be read arrives here as well; Misuse then stays silent, as
  // the first message has been shown.
  if (!year) run.Misuse("chart needs --year");
  const Units units = UnitsOf(run);
  if (run.failed()) return run.status();
  DiaryDays days(year);
  // The diary is read before the output file is created, so one that cannot be read leaves no new
  // picture file behind.
  if (!run.ReadDays(days)) return run.Finish();
  std::unique_ptr<TextSink> file;
  if (const auto output = run.Value("--output")) {
    std::string reason;
    file = host.CreateFile(*output, reason);
    if (!file) {
      run.FileFailed(*output, reason);
      return run.status();
    }
  }
  // The file is declared before this output and so is destroyed after it. Without --output the
  // pointer is empty and standard output is used.
  TextOutput out(file ? *file : host.StandardOutput());
  WriteYearChart(days, *year, run.file(), units, out);
  // Finish has to run before the test below, because its flush may be what brings a write failure
  // to light. A diary that was cut short gives an error status too, but its picture is kept.
  const int status = run.Finish(out);
  if (file && out.failure() != 0) file->Discard();
  return status;
}

}  // namespace

// The three entry points differ only in the words and the body they pair; the body must read the
// options that its words list.
int RunSummary(std::span<const std::string_view> arguments, ClimateHost& host) {
  return Guarded(arguments, kSummaryWords, host, SummaryOf);
}

int RunExport(std::span<const std::string_view> arguments, ClimateHost& host) {
  return Guarded(arguments, kExportWords, host, ExportOf);
}

int RunChart(std::span<const std::string_view> arguments, ClimateHost& host) {
  return Guarded(arguments, kChartWords, host, ChartOf);
}

}  // namespace nimbrel
