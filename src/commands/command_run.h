// One command's run: its words (usage, help, options), its options read,
// and its usage errors, file errors and output failures reported the one
// way, as "nimbrel: ..." on standard error with the exit status.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/shown_name.h"
#include "common/exit_status.h"
#include "figures/diary_days.h"
#include "figures/figure_units.h"

namespace nimbrel {

struct CommandWords {
  std::string_view usage;
  std::string_view help;
  std::span<const std::string_view> options;  // each takes a value
};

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

  std::optional<std::string_view> Value(std::string_view option) const;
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
  void FileFailed(std::string_view file, std::string_view reason);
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
    DiaryRecord record;
    while (source.Next(record)) take(record);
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
  bool ReadDays(DiaryDays& days);

  // The status once the output is written: the reading's problem, if any.
  int Finish(TextOutput& out);
  int Finish();

 private:
  using Options = std::map<std::string_view, std::string_view, std::less<>>;

  const CommandWords& words_;
  CommandHost& host_;
  Options options_;
  bool help_ = false;
  int status_ = kDoneStatus;
  std::string problem_;
  bool read_failed_ = false;
};

// Runs `body` with the command's options read; the help when asked for.
int RunWithOptions(std::span<const std::string_view> arguments, const CommandWords& words,
                   CommandHost& host, int (*body)(CommandRun&, CommandHost&));

}  // namespace nimbrel
