/*
 * Turns the outcomes of a command's work into messages for the user and exit statuses, so that a
 * command can return a step's result as its own. The steps build on one another: opening or
 * reading a diary complains through FileFailed, and output complains through WriteFailed. A report
 * reads its diary first, writes its text next and calls ReportFinished last, which flushes the
 * output before it names the diary's problems.
 */
#include "commands/command_steps.h"

#include <cerrno>
#include <cstring>

#include "commands/shown_name.h"
#include "console/line_conversion.h"

namespace nimbrel {

int Misused(CommandHost& host, const CommandWords& words, const Misuse& misuse) {
  if (!misuse.usage_line) return Refused(host, misuse.why);
  host.Complain("nimbrel: " + misuse.why + "\n" + std::string(words.usage));
  return kUsageStatus;
}

int Refused(CommandHost& host, std::string_view words) {
  host.Complain("nimbrel: " + std::string(Trim(words)) + "\n");
  return kUsageStatus;
}

int Failed(CommandHost& host, std::string_view why) {
  host.Complain("nimbrel: " + std::string(why) + "\n");
  return kFileStatus;
}

int FileFailed(CommandHost& host, std::string_view file, std::string_view reason) {
  host.Complain("nimbrel: " + ShownName(file) + ": " + std::string(reason) + "\n");
  return kFileStatus;
}

int WriteFailed(CommandHost& host, int errno_value) {
  if (errno_value == EPIPE) return kPipeClosedStatus;
  host.Complain("nimbrel: write error: " + std::string(std::strerror(errno_value)) + "\n");
  return kFileStatus;
}

std::unique_ptr<RecordSource> OpenDiaryFile(CommandHost& host, std::string_view file) {
  std::string reason;
  std::unique_ptr<RecordSource> source = host.OpenDiary(file, reason);
  if (!source) FileFailed(host, file, reason);
  return source;
}

int Finished(CommandHost& host, std::string_view file, const DiaryRead& read) {
  int status = kDoneStatus;
  // Each record passed over makes the status kFileStatus, even when the reading reached the end;
  // the problem that ended the reading is said last.
  for (const std::string& passed : read.passed) status = FileFailed(host, file, passed);
  if (!read.problem.empty()) status = FileFailed(host, file, read.problem);
  return status;
}

int Finished(CommandHost& host, std::string_view file, TextOutput& out, const DiaryRead& read) {
  // A failed write returns at once, so its status wins and the diary's own problems go unsaid.
  if (!out.Flush()) return WriteFailed(host, out.failure());
  return Finished(host, file, read);
}

DaysRead ReadDiaryDays(CommandHost& host, std::string_view file, DiaryDays& days) {
  const std::unique_ptr<RecordSource> source = OpenDiaryFile(host, file);
  if (!source) return {{}, kFileStatus};
  source->ReadDays(days);
  DaysRead days_read{EndOf(*source), std::nullopt};
  // Only a failure of the file itself sets stopped. A record cut short leaves it empty, so the
  // report is still written and ReportFinished says the problem afterwards.
  if (days_read.read.read_failed) days_read.stopped = Finished(host, file, days_read.read);
  return days_read;
}

int ReportFinished(CommandHost& host, std::string_view file, const DiaryRead& read,
                   int station_status) {
  const int status = Finished(host, file, read);
  // The station file's status comes through only when the diary gave kDoneStatus.
  return status != kDoneStatus ? status : station_status;
}

int ReportFinished(CommandHost& host, std::string_view file, TextOutput& out, const DiaryRead& read,
                   int station_status) {
  const int status = Finished(host, file, out, read);
  return status != kDoneStatus ? status : station_status;
}

int Written(CommandHost& host, std::string_view text) {
  TextOutput out(host.StandardOutput());
  out << text;
  return out.Flush() ? kDoneStatus : WriteFailed(host, out.failure());
}

}  // namespace nimbrel
