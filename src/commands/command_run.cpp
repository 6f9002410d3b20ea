#include "commands/command_run.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <new>

#include "diary_file/diary_record.h"

namespace nimbrel {
namespace {

using Options = std::map<std::string_view, std::string_view, std::less<>>;

// The options given, each with its value ("--year 1993" or "--year=1993");
// nothing when the words do not fit the command. "-h" or "--help" where an
// option may stand asks for the help, whatever follows; "--" ends the
// options, and the commands take no other words.
std::optional<Options> ReadOptions(std::span<const std::string_view> arguments,
                                   const CommandWords& words, std::string& wrong, bool& help) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--help" || arguments[i] == "-h") {
      help = true;
      return options;
    }
    const bool options_ended = arguments[i] == "--";
    if (options_ended || !arguments[i].starts_with('-')) {
      if (options_ended && ++i == arguments.size()) return options;
      wrong = "unexpected argument '" + ShownName(arguments[i]) + "'";
      return std::nullopt;
    }
    std::string_view name = arguments[i];
    std::optional<std::string_view> value;
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (std::find(words.options.begin(), words.options.end(), name) == words.options.end()) {
      wrong = "unknown option '" + ShownName(arguments[i]) + "'";
      return std::nullopt;
    }
    if (!value && i + 1 < arguments.size()) value = arguments[++i];
    if (!value || value->empty()) {
      wrong = "option '" + std::string(name) + "' needs a value";
      return std::nullopt;
    }
    options[name] = *value;
  }
  return options;
}

}  // namespace

CommandRun::CommandRun(std::span<const std::string_view> arguments, const CommandWords& words,
                       CommandHost& host)
    : words_(words), host_(host) {
  std::string wrong;
  if (auto options = ReadOptions(arguments, words, wrong, help_)) {
    options_ = std::move(*options);
  } else {
    Misuse(wrong);
  }
}

std::string_view CommandRun::file() const {
  return Value("--file").value_or(kDiaryFileName);
}

int CommandRun::Help() {
  TextOutput out(host_.StandardOutput());
  out << words_.usage << words_.help;
  return out.Flush() ? kDoneStatus : WriteFailed(out.failure());
}

std::optional<std::string_view> CommandRun::Value(std::string_view option) const {
  const auto found = options_.find(option);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

std::size_t CommandRun::Choice(std::string_view option, std::span<const std::string_view> choices) {
  const auto value = Value(option);
  if (!value) return 0;
  const auto found = std::find(choices.begin(), choices.end(), *value);
  if (found == choices.end())
    Misuse("not a choice of " + std::string(option) + ": '" + ShownName(*value) + "'");
  return found == choices.end() ? 0 : static_cast<std::size_t>(found - choices.begin());
}

Units CommandRun::UnitsAsked() {
  constexpr std::array<std::string_view, 2> kUnits = {"us", "metric"};
  return Choice("--units", kUnits) == 1 ? Units::kMetric : Units::kUs;
}

void CommandRun::Misuse(std::string_view why) {
  if (failed()) return;
  host_.Complain("nimbrel: " + std::string(why) + "\n" + std::string(words_.usage));
  status_ = kUsageStatus;
}

void CommandRun::FileFailed(std::string_view file, std::string_view reason) {
  host_.Complain("nimbrel: " + ShownName(file) + ": " + std::string(reason) + "\n");
  status_ = kFileStatus;
}

int CommandRun::OutOfMemory() {
  FileFailed(file(), "out of memory");
  return status_;
}

int CommandRun::WriteFailed(int errno_value) {
  if (errno_value == EPIPE) return kPipeClosedStatus;
  host_.Complain("nimbrel: write error: " + std::string(std::strerror(errno_value)) + "\n");
  return kFileStatus;
}

std::unique_ptr<RecordSource> CommandRun::OpenDiary() {
  std::string reason;
  std::unique_ptr<RecordSource> source = host_.OpenDiary(file(), reason);
  if (!source) FileFailed(file(), reason);
  return source;
}

bool CommandRun::ReadDays(DiaryDays& days) {
  const std::unique_ptr<RecordSource> source = OpenDiary();
  if (!source) return false;
  EachRecord(*source, [&](const DiaryRecord& record) { days.Add(record); });
  return !read_failed_;
}

int CommandRun::Finish(TextOutput& out) {
  if (!out.Flush()) return WriteFailed(out.failure());
  return Finish();
}

int CommandRun::Finish() {
  if (!problem_.empty()) FileFailed(file(), problem_);
  return status_;
}

int RunWithOptions(std::span<const std::string_view> arguments, const CommandWords& words,
                   CommandHost& host, int (*body)(CommandRun&, CommandHost&)) {
  CommandRun run(arguments, words, host);
  if (run.help()) return run.Help();
  try {
    return body(run, host);
  } catch (const std::bad_alloc&) {
    return run.OutOfMemory();
  }
}

}  // namespace nimbrel
