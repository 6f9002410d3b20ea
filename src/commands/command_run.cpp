#include "commands/command_run.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <new>

#include "console/line_conversion.h"
#include "diary_file/diary_record.h"

namespace nimbrel {
namespace {

// A word that starts with a minus but is a number, such as -40, is a value.
bool IsNumber(std::string_view word) {
  return word.size() > 1 && word[0] == '-' && (IsDigit(word[1]) || word[1] == '.');
}

bool IsOption(std::string_view word) {
  return word.starts_with('-') && word != "-" && !IsNumber(word);
}

}  // namespace

CommandRun::CommandRun(std::span<const std::string_view> arguments, const CommandWords& words,
                       CommandHost& host)
    : words_(words), host_(host) {
  ReadWords(arguments);
}

// The options given, each with its value ("--year 1993" or "--year=1993"),
// the flags, and the operands of a command that takes them. "-h" or
// "--help" where an option may stand asks for the help, whatever follows;
// "--" ends the options. The first word that does not fit the command is a
// usage error.
void CommandRun::ReadWords(std::span<const std::string_view> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (word == "--help" || word == "-h") {
      help_ = true;
      return;
    }
    const bool options_ended = word == "--";
    if (options_ended || !IsOption(word)) {
      const std::size_t first = options_ended ? i + 1 : i;
      const std::size_t last = options_ended ? arguments.size() : i + 1;
      if (!words_.takes_operands && first < arguments.size()) {
        return Misuse("unexpected argument '" + ShownName(arguments[first]) + "'");
      }
      operands_.insert(operands_.end(), arguments.begin() + static_cast<std::ptrdiff_t>(first),
                       arguments.begin() + static_cast<std::ptrdiff_t>(last));
      if (options_ended) return;
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const auto option = std::find_if(words_.options.begin(), words_.options.end(),
                                     [&](const OptionName& o) { return o.name == name; });
    if (option == words_.options.end()) {
      return Misuse("unknown option '" + ShownName(word) + "'");
    }
    if (!option->takes_value) {
      if (equals != std::string_view::npos) {
        return Misuse("option '" + std::string(name) + "' takes no value");
      }
      flags_.push_back(name);
      continue;
    }
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    }
    if (!value || value->empty()) return Misuse("option '" + std::string(name) + "' needs a value");
    options_[name] = *value;
    given_.emplace_back(name, *value);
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

std::vector<std::string_view> CommandRun::Values(std::string_view option) const {
  std::vector<std::string_view> values;
  for (const auto& [name, value] : given_) {
    if (name == option) values.push_back(value);
  }
  return values;
}

bool CommandRun::Flag(std::string_view option) const {
  return std::find(flags_.begin(), flags_.end(), option) != flags_.end();
}

std::optional<std::string_view> CommandRun::Required(std::string_view option) {
  const auto value = Value(option);
  if (!value) Misuse("missing " + std::string(option));
  return value;
}

std::optional<double> CommandRun::Number(std::string_view what, std::string_view text, bool whole) {
  if (Trim(text).empty()) {
    Misuse(std::string(what) + " needs a number");
    return std::nullopt;
  }
  if (whole) {
    if (const auto number = ConvertWhole(text)) return *number;
    Misuse("not a whole number from -32768 to 32767 for " + std::string(what) + ": '" +
           ShownName(text) + "'");
    return std::nullopt;
  }
  if (const auto number = ConvertReal(text)) return *number;
  Misuse("not a number for " + std::string(what) + ": '" + ShownName(text) + "'");
  return std::nullopt;
}

std::optional<double> CommandRun::RequiredNumber(std::string_view option, bool whole) {
  const auto text = Required(option);
  if (!text) return std::nullopt;
  return Number(option, *text, whole);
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
  constexpr auto kUnits = std::to_array<std::string_view>({"us", "metric"});
  return Choice("--units", kUnits) == 1 ? Units::kMetric : Units::kUs;
}

void CommandRun::Misuse(std::string_view why) {
  if (failed()) return;
  host_.Complain("nimbrel: " + std::string(why) + "\n" + std::string(words_.usage));
  status_ = kUsageStatus;
}

void CommandRun::Refuse(std::string_view words) {
  if (failed()) return;
  host_.Complain("nimbrel: " + std::string(Trim(words)) + "\n");
  status_ = kUsageStatus;
}

void CommandRun::Fail(std::string_view why) {
  if (failed()) return;
  host_.Complain("nimbrel: " + std::string(why) + "\n");
  status_ = kFileStatus;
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
  EachRecord(*source, [&](const RecordTexts& record) { days.Add(record); });
  return !read_failed_;
}

int CommandRun::Finish(TextOutput& out) {
  if (!out.Flush()) return WriteFailed(out.failure());
  return Finish();
}

int CommandRun::Finish(std::string_view text) {
  TextOutput out(host_.StandardOutput());
  out << text;
  return Finish(out);
}

int CommandRun::Finish() {
  for (const std::string& passed : passed_) FileFailed(file(), passed);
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
