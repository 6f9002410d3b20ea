// The steps of a command's run that every command takes the same way: its
// messages, "nimbrel: ..." on standard error, each giving the exit status it
// stands for; the diary opened and read; the output finished; and the run
// itself, from the words parsed to the request's outcome.
#pragma once

#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "commands/text_output.h"
#include "common/exit_status.h"
#include "figures/diary_days.h"

namespace nimbrel {

// How the reading of the diary ended: what is reported once the output is
// written.
struct DiaryRead {
  std::string problem;              // why the reading stopped before the end, or empty
  bool read_failed = false;         // the file itself failed: nothing more is written
  std::vector<std::string> passed;  // the bad records passed over, each named
};

// A usage error, with the command's usage line unless it is a screen's
// refusal.
int Misused(CommandHost& host, const CommandWords& words, const Misuse& misuse);
// A reading a screen would refuse, in the screen's words alone.
int Refused(CommandHost& host, std::string_view words);
// The printer, a file or a result failed.
int Failed(CommandHost& host, std::string_view why);
int FileFailed(CommandHost& host, std::string_view file, std::string_view reason);
// A write that failed: the status, quiet for a reader gone away.
int WriteFailed(CommandHost& host, int errno_value);

// The diary at `file`, or nothing when it cannot be opened (then said).
std::unique_ptr<RecordSource> OpenDiaryFile(CommandHost& host, std::string_view file);
// How the reading of `source` ended, once it has.
inline DiaryRead EndOf(const RecordSource& source) {
  return {source.Problem(), source.ReadFailed(), source.Passed()};
}
// Every record of `source` to `take`, then how the reading ended.
template <typename Take>
DiaryRead EachRecord(RecordSource& source, Take take) {
  RecordTexts record;
  while (source.Next(record)) take(record);
  return EndOf(source);
}
// The status once the output is written: the bad records passed over and
// the reading's problem, if any, said.
int Finished(CommandHost& host, std::string_view file, const DiaryRead& read);
int Finished(CommandHost& host, std::string_view file, TextOutput& out, const DiaryRead& read);
// How a report's diary was read: the reading's end, and the status when
// the report is not to be written (the diary could not be opened or read,
// which is said).
struct DaysRead {
  DiaryRead read;
  std::optional<int> stopped;
};
// Every dated day of the diary at `file` into `days`.
DaysRead ReadDiaryDays(CommandHost& host, std::string_view file, DiaryDays& days);
// The status once a report is written: its output's and its reading's,
// then that of the station file read beside the diary.
int ReportFinished(CommandHost& host, std::string_view file, const DiaryRead& read,
                   int station_status);
int ReportFinished(CommandHost& host, std::string_view file, TextOutput& out, const DiaryRead& read,
                   int station_status);
// `text` written to standard output; the status once it is.
int Written(CommandHost& host, std::string_view text);

// Runs a command: its words parsed by `parse` into its help, a usage error
// or a request, which `run` carries out. A diary too large for the memory
// the process may have, such as an endless device, is a file failure of the
// diary: what was gathered is gone by then, so the message fits.
template <typename Parse, typename Run>
int RunCommand(std::span<const std::string_view> arguments, CommandHost& host,
               const CommandWords& words, Parse parse, Run run) {
  const auto parsed = parse(arguments);
  if (std::holds_alternative<HelpAsked>(parsed))
    return Written(host, std::string(words.usage) + std::string(words.help));
  if (const auto* misuse = std::get_if<Misuse>(&parsed)) return Misused(host, words, *misuse);
  const auto& request = std::get<0>(parsed);
  if constexpr (requires { request.file; }) {
    try {
      return run(request, host);
    } catch (const std::bad_alloc&) {
      return FileFailed(host, request.file, "out of memory");
    }
  } else {
    return run(request, host);
  }
}

}  // namespace nimbrel
