// The system printer on the host. Each printed copy is held in a temporary
// file, unlinked as soon as it is made, as UTF-8 text with CR LF line ends.
// Only once the copy is complete is it handed to the print spooler: the
// `lp` command, found in the directories of PATH, is started with the
// whole copy as its standard input, so a copy the program never finished
// (an error, a kill) is never printed, not even in part. The spooler's own
// messages are kept off the screen. A spooler that does not end within its
// answer time has timed out and is stopped, so a stalled spooler never holds
// up the program for long; a request to end the program stops it at once.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "platform/printer.h"

namespace nimbrel {

class LpPrinter final : public Printer {
 public:
  static constexpr std::chrono::milliseconds kAnswerTime{15'000};

  // Looks for `lp` on the PATH the program was started with.
  LpPrinter();
  // Looks for `lp` in the directories of `search_path`, written as PATH is,
  // and gives it `answer_time` to take the copy and end.
  explicit LpPrinter(std::string search_path, std::chrono::milliseconds answer_time = kAnswerTime);
  ~LpPrinter() override;
  LpPrinter(const LpPrinter&) = delete;
  LpPrinter& operator=(const LpPrinter&) = delete;

  // Unavailable when there is no spooler to start; a fault when the copy
  // cannot be held.
  PrinterFailure BeginCopy() override;
  // Adds the line to the copy held; a fault when it cannot be kept.
  PrinterFailure PrintLine(std::string_view cp437) override;
  // Starts the spooler on the whole copy and waits for it to end:
  // unavailable when it cannot start or refuses the job, a fault when it
  // ends without having taken all of the copy, timed out when it has not
  // ended within its answer time. Throws ProgramInterrupted, the spooler
  // stopped, when the program is asked to end meanwhile.
  PrinterFailure FinishCopy() override;
  // Drops the copy held, stopping a spooler that runs on it.
  void CancelCopy() override;

 private:
  bool FlushHeld();
  PrinterFailure AwaitSpooler();
  void StopSpooler();

  std::string search_path_;
  std::chrono::milliseconds answer_time_;
  std::string program_;  // the spooler found for the copy under way
  int held_ = -1;        // the temporary file holding the copy, or -1
  std::string pending_;  // the copy's lines not yet written to it
  pid_t spooler_ = 0;    // 0 when no spooler runs for this printer
};

}  // namespace nimbrel
