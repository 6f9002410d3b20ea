/*
 * Carries one command from its words to its exit status. The constructor reads the options, the
 * body asks for values and reads the diary, and Finish flushes the output and reports on the
 * reading. Failures are kept in status_ rather than thrown, so a body has to look at failed()
 * before it relies on the values it got. EachRecord leaves its result in read_, which Finish
 * reports from.
 */
#include "commands/command_run.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <new>

#include "console/line_conversion.h"
#include "diary_file/diary_record.h"

namespace nimbrel {

CommandRun::CommandRun(std::span<const std::string_view> arguments, const CommandWords& words,
                       CommandHost& host)
    : words_(words), host_(host) {
  auto read = GivenWords::Read(arguments, words);
  if (auto* given = std::get_if<GivenWords>(&read)) {
    given_ = std::move(*given);
  } else if (std::holds_alternative<HelpAsked>(read)) {
    help_ = true;
  } else {
    Misuse(std::get<nimbrel::Misuse>(read).why);
  }
}

std::string_view CommandRun::file() const {
  return given_.File();
}

int CommandRun::Help() {
  return Written(host_, std::string(words_.usage) + std::string(words_.help));
}

std::optional<std::string_view> CommandRun::Required(std::string_view option) {
  const auto value = Value(option);
  if (!value) Misuse("missing " + std::string(option));
  return value;
}

std::optional<double> CommandRun::Number(std::string_view what, std::string_view text, bool whole) {
  const Checked<double> number = NumberGiven(what, text, whole);
  if (number.ok()) return *number;
  Misuse(number.misuse().why);
  return std::nullopt;
}

std::optional<double> CommandRun::RequiredNumber(std::string_view option, bool whole) {
  const auto text = Required(option);
  if (!text) return std::nullopt;
  return Number(option, *text, whole);
}

// Returns 0 both for an option not given and for a value not among the choices; only failed()
// tells the two apart.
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
  // Only the first failure is said: a later one neither prints nor changes the status.
  if (failed()) return;
  status_ = Misused(host_, words_, {std::string(why)});
}

void CommandRun::Refuse(std::string_view words) {
  if (failed()) return;
  status_ = Misused(host_, words_, {std::string(words), false});
}

void CommandRun::Fail(std::string_view why) {
  if (failed()) return;
  status_ = Failed(host_, why);
}

// Unlike Fail, this speaks even after an earlier failure, and its status replaces the earlier one.
void CommandRun::FileFailed(std::string_view file, std::string_view reason) {
  status_ = nimbrel::FileFailed(host_, file, reason);
}

int CommandRun::OutOfMemory() {
  FileFailed(file(), "out of memory");
  return status_;
}

int CommandRun::WriteFailed(int errno_value) {
  return nimbrel::WriteFailed(host_, errno_value);
}

std::unique_ptr<RecordSource> CommandRun::OpenDiary() {
  std::unique_ptr<RecordSource> source = OpenDiaryFile(host_, file());
  if (!source) status_ = kFileStatus;
  return source;
}

bool CommandRun::ReadDays(DiaryDays& days) {
  const std::unique_ptr<RecordSource> source = OpenDiary();
  if (!source) return false;
  EachRecord(*source, [&](const RecordTexts& record) { days.Add(record); });
  // Only a failed read gives false. A file merely cut short gives true, and its problem waits in
  // read_ for Finish.
  return !read_.read_failed;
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
  // A clean reading leaves status_ alone, so a failure noted earlier, such as one from Fail, still
  // decides the exit status.
  if (Finished(host_, file(), read_) != kDoneStatus) status_ = kFileStatus;
  return status_;
}

int RunWithOptions(std::span<const std::string_view> arguments, const CommandWords& words,
                   CommandHost& host, int (*body)(CommandRun&, CommandHost&)) {
  // Made outside the try block, so that it is still there to report when memory runs out in the
  // body. A usage error found here does not stop the body from being called; the body must check
  // failed() itself.
  CommandRun run(arguments, words, host);
  if (run.help()) return run.Help();
  try {
    return body(run, host);
  } catch (const std::bad_alloc&) {
    return run.OutOfMemory();
  }
}

}  // namespace nimbrel
