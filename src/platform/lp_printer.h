// The system printer on the host. Each printed copy is handed to the print
// spooler by starting the `lp` command, found in the directories of PATH,
// and streaming the copy to its standard input line by line as it is
// printed: UTF-8 text with CR LF line ends. The spooler's own messages are
// kept off the screen. A spooler that takes no more of the copy, or does not
// end once it has all of it, within its answer time has timed out: the copy
// is dropped, so a stalled spooler never holds up the program for long.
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
  // and gives it `answer_time` to take each line and to end.
  explicit LpPrinter(std::string search_path, std::chrono::milliseconds answer_time = kAnswerTime);
  ~LpPrinter() override;
  LpPrinter(const LpPrinter&) = delete;
  LpPrinter& operator=(const LpPrinter&) = delete;

  // Starts the spooler; unavailable when there is none to start.
  PrinterFailure BeginCopy() override;
  // The line is lost when it cannot be handed over; the printer is
  // unavailable when the spooler has ended by refusing the job, and has
  // timed out when it takes no input for its answer time.
  PrinterFailure PrintLine(std::string_view cp437) override;
  // Ends the input and waits for the spooler; unavailable when it refused
  // the job, timed out when it has not ended within its answer time.
  PrinterFailure FinishCopy() override;
  // Stops the spooler before it has the whole copy, so nothing is printed.
  void CancelCopy() override;

 private:
  void CloseInput();
  bool SpoolerRefusedJob();

  std::string search_path_;
  std::chrono::milliseconds answer_time_;
  pid_t spooler_ = 0;  // 0 when no spooler runs for this printer
  int input_ = -1;     // the writing end of the spooler's standard input
  bool refused_ = false;
};

}  // namespace nimbrel
