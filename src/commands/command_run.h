// One command's run: its words (usage, help, options), its options read,
// and its usage errors, file errors and output failures reported the one
// way, as "nimbrel: ..." on standard error with the exit status.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_host.h"
#include "commands/command_steps.h"
#include "commands/given_words.h"
#include "commands/shown_name.h"
#include "common/exit_status.h"
#include "console/unit_conversions.h"
#include "figures/diary_days.h"

namespace nimbrel {

class CommandRun {
 public:
  CommandRun(std::span<const std::string_view> arguments, const CommandWords& words,
             CommandHost& host);

  bool help() const { return help_; }
  bool failed() const { return status_ != kDoneStatus; }
  int status() const { return status_; }
  // The diary to read: --file, or weather.dat.
  std::string_view file() const;

  int Help();

  std::optional<std::string_view> Value(std::string_view option) const {
    return given_.Value(option);
  }
  // Every value given to an option that may be given again, in order.
  std::vector<std::string_view> Values(std::string_view option) const {
    return given_.Values(option);
  }
  bool Flag(std::string_view option) const { return given_.Flag(option); }
  const GivenWords& given() const { return given_; }
  // The words that are no option, in order.
  std::span<const std::string_view> operands() const { return given_.operands(); }
  // The value of a required option, or a usage error when it is missing.
  std::optional<std::string_view> Required(std::string_view option);
  // `text`, the value given for `what`, as a whole number by the console's
  // rules (halves to the even neighbour, 16 bits), or as a real; a usage
  // error when it does not read.
  std::optional<double> Number(std::string_view what, std::string_view text, bool whole);
  // The value of the required `option` as a number, as Number reads it.
  std::optional<double> RequiredNumber(std::string_view option, bool whole);
  // The option's value as one of `choices`, the first when it is not given.
  std::size_t Choice(std::string_view option, std::span<const std::string_view> choices);
  // The option's value read by `reader`; a value it refuses is a usage error.
  template <typename Reader>
  std::optional<int> Read(std::string_view option, Reader reader) {
    const auto value = Value(option);
    if (!value) return std::nullopt;
    const auto read = reader(*value);
    if (!read) Misuse("not a " + std::string(option.substr(2)) + ": '" + ShownName(*value) + "'");
    return read;
  }

  // --units: the diary's own, or metric.
  Units UnitsAsked();

  void Misuse(std::string_view why);
  // A reading a screen would refuse, in the screen's words: a usage error
  // without the usage line.
  void Refuse(std::string_view words);
  // The printer, a file or a result failed.
  void Fail(std::string_view why);
  void FileFailed(std::string_view file, std::string_view reason);
  // A failure already said, whose status the run ends with.
  void FailedAlready(int status) { status_ = status; }
  // A diary too large for the memory the process may have, such as an
  // endless device: what was gathered is gone by now, so the message fits.
  int OutOfMemory();
  // A write that failed: the status, quiet for a reader gone away.
  int WriteFailed(int errno_value);

  // The diary, or nothing when it cannot be opened.
  std::unique_ptr<RecordSource> OpenDiary();
  // Every record of the diary to `take`. A problem part way is reported
  // once the output is written.
  template <typename Take>
  void EachRecord(RecordSource& source, Take take) {
    read_ = nimbrel::EachRecord(source, take);
  }
  // Why the reading stopped before the end of the file, or empty.
  const std::string& problem() const { return read_.problem; }
  // Whether the file itself failed to read (not merely cut short): the
  // command then writes nothing it has not already written.
  bool read_failed() const { return read_.read_failed; }
  // Every dated day of the diary into `days`; false when the diary cannot
  // be opened or read, and nothing is to be written.
  bool ReadDays(DiaryDays& days);

  // The status once the output is written: the bad records passed over and
  // the reading's problem, if any.
  int Finish(TextOutput& out);
  int Finish();
  // Writes `text` to standard output; the status once it is written.
  int Finish(std::string_view text);

 private:
  const CommandWords& words_;
  CommandHost& host_;
  GivenWords given_;
  bool help_ = false;
  int status_ = kDoneStatus;
  DiaryRead read_;
};

// Runs `body` with the command's options read; the help when asked for.
int RunWithOptions(std::span<const std::string_view> arguments, const CommandWords& words,
                   CommandHost& host, int (*body)(CommandRun&, CommandHost&));

}  // namespace nimbrel
